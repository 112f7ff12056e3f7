/*
 * Pairs a getter and a setter of a UI object with an end value and a duration, and leaves the rest
 * to `Property`. No start value is passed, only the getter.
 */
#include "Engine/UI/UiTweens.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace Engine::Tweens {

Tween AnchoredMove(RectTransform& target, Vector2 position, float duration) {
    return Property(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, duration);
}

Tween Tint(Graphic& target, Color color, float duration) {
    return Property(target, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween Fade(Graphic& target, float alpha, float duration) {
    return Property(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

// An overload, so the type of the target decides whose alpha is changed.
Tween Fade(CanvasGroup& target, float alpha, float duration) {
    return Property(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween FillAmount(Image& target, float amount, float duration) {
    return Property(target, &Image::FillAmount, &Image::SetFillAmount, amount, duration);
}

}
