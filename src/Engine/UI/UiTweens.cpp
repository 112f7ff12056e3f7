#include "Engine/UI/UiTweens.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace Engine::Tweens {
namespace {

Tween MoveAlong(RectTransform& target, int axis, float end, float duration) {
    const auto set = [&target, axis](float value) {
        Vector2 position = target.AnchoredPosition();
        position[axis] = value;
        target.SetAnchoredPosition(position);
    };
    return To(target, [&target, axis] { return target.AnchoredPosition()[axis]; }, set, end, duration);
}

}

Tween AnchoredMove(RectTransform& target, Vector2 position, float duration) {
    return Property(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, duration);
}

Tween AnchoredMoveX(RectTransform& target, float x, float duration) { return MoveAlong(target, 0, x, duration); }

Tween AnchoredMoveY(RectTransform& target, float y, float duration) { return MoveAlong(target, 1, y, duration); }

Tween SizeDelta(RectTransform& target, Vector2 size, float duration) {
    return Property(target, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, size, duration);
}

Tween Tint(Graphic& target, Color color, float duration) {
    return Property(target, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween Fade(Graphic& target, float alpha, float duration) {
    return Property(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Fade(CanvasGroup& target, float alpha, float duration) {
    return Property(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween FillAmount(Image& target, float amount, float duration) {
    return Property(target, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

}
