/*
 * Fits outermost screen canvases to the screen and finds where a canvas stands among nested ones.
 * A canvas is fitted on creation, before it is added to the UiSystem. World and nested canvases
 * keep the pose and size they have.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/Screen.h"
#include "Engine/Data/Fields.h"
#include "Engine/UI/UiSystem.h"

namespace Engine {

float Canvas::ScaleFactor() {
    const Vector2 ratio = World::Get<Screen>().Size() / REFERENCE_SIZE;
    return std::min(ratio.x, ratio.y);
}

bool Canvas::IsNested() const { return &Outermost() != this; }

const Canvas& Canvas::Outermost() const {
    const Canvas* outermost = this;
    // Goes on to the root instead of stopping at the first canvas, so the last one found is the
    // topmost.
    for (const Transform* above = GetTransform().Parent(); above; above = above->Parent())
        if (const auto* rectangle = dynamic_cast<const RectTransform*>(above))
            if (const Canvas* canvas = rectangle->GetParts().canvas.Get()) outermost = canvas;
    return *outermost;
}

void Canvas::Describe(Fields& field) {
    field("sortingOrder", _sortingOrder);
    field("worldSpace", _isWorldSpace);
}

void Canvas::OnCreate() {
    RectTransform::Of(*this);
    FitScreen();
    World::Get<UiSystem>().Add(*this);
}

void Canvas::FitScreen() {
    if (_isWorldSpace || IsNested()) return;
    RectTransform& rectangle = GetRectTransform();
    const Vector2 screen = World::Get<Screen>().Size();
    const float scale = ScaleFactor();
    rectangle.SetLocalScale(Vector3(scale));
    // On a screen of 2160 by 4800 the ratios are 2 and 2.5, so the scale is 2 and the size 1080 by
    // 2400 units, which covers the screen exactly.
    rectangle.SetSize(screen / scale);
    rectangle.SetPosition({screen * rectangle.Pivot(), 0});
}

void CanvasGroup::Describe(Fields& field) {
    field("alpha", _alpha);
    field("interactable", _isInteractable);
    field("blocksPointer", _blocksPointer);
}

}
