/*
 * Works out a rectangle's place and size from its parent's rectangle, its anchors, its pivot and
 * two offsets. The setters write those inputs and end in Refresh, which places the transform,
 * stores the resulting size and passes a change down to the child rectangles. A position set
 * directly on the transform takes the opposite way, back into the anchored offset. The file also
 * tests screen points against the rectangle and caches the components that the UI asks for.
 */
#include "Engine/UI/RectTransform.h"

#include <stdexcept>

#include "Engine/Data/Fields.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine {
namespace {

constexpr int PLAIN_ANCHORS = 9;

/// The two anchors of a preset, as the corners of a rectangle.
Rect AnchorsOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    const float step = static_cast<float>(index % 3) / 2;
    const int row = index / 3;
    // Right has index 5, so step is 1 and row is 1, which gives the point (1, 0.5). StretchBottom
    // has index 11, so step is 1 again and the line lies at y = 0.
    if (index < PLAIN_ANCHORS) return {{step, 1 - static_cast<float>(row) / 2}, {0, 0}};
    if (anchor < Anchor::StretchLeft) return {{0, 1 - step}, {1, 0}};
    if (anchor < Anchor::Stretch) return {{step, 0}, {0, 1}};
    return {{0, 0}, {1, 1}};
}

template <class T>
void TakeIfFirst(Ref<T>& part, Component& component) {
    if (!part) part = dynamic_cast<T*>(&component);
}

}

Vector2 AnchorPoint(Anchor anchor) { return AnchorsOf(anchor).Center(); }

RectTransform& RectTransform::Of(const Component& component) {
    if (auto* rectangle = dynamic_cast<RectTransform*>(&component.GetTransform())) return *rectangle;
    throw std::logic_error("'" + component.GetSceneObject().Path() + "' needs a RectTransform for its " +
                           TypeName(typeid(component)));
}

void RectTransform::SetAnchor(Anchor anchor) {
    const Rect anchors = AnchorsOf(anchor);
    _anchorMin = anchors.min;
    _anchorMax = anchors.Max();
    _pivot = anchors.Center();
    // A stretched axis loses its offset and extra size and so fills the parent; the other axis
    // keeps both.
    for (int axis = 0; axis < 2; ++axis)
        if (anchors.size[axis] > 0) _sizeDelta[axis] = _anchoredPosition[axis] = 0;
    Refresh();
}

void RectTransform::SetMargins(Vector4 margins) {
    const Vector2 low(margins.x, margins.y);
    _sizeDelta = -low - Vector2(margins.z, margins.w);
    // With margins of 20, 30, 20, 10 and a central pivot, the size delta is (-40, -40) and the
    // position (0, 10).
    _anchoredPosition = low + _sizeDelta * _pivot;
    Refresh();
}

void RectTransform::SetSize(Vector2 size) { SetSizeDelta(size - AnchorRect().size); }

Rect RectTransform::ScreenRect() const {
    const Rect own = GetRect();
    Vector2 low = TransformPoint({own.min, 0});
    Vector2 high = low;
    for (const Vector2& corner : {Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)}) {
        const Vector2 point = TransformPoint({own.min + own.size * corner, 0});
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // The upright test comes first: what is scaled to nothing would map every point onto its pivot.
    return ScreenRect().Contains(screenPoint) && GetRect().Contains(ScreenToLocal(screenPoint));
}

const RectTransform::Parts& RectTransform::GetParts() const {
    const auto components = GetSceneObject().Components();
    // The scan with its many casts is repeated only when the last component is a different one, as
    // after adding another.
    if (components.back()->GetHandle() == _lastScannedComponent) return _parts;
    _lastScannedComponent = components.back()->GetHandle();
    _parts = {};
    for (const auto& component : components) {
        TakeIfFirst(_parts.canvas, *component);
        TakeIfFirst(_parts.group, *component);
        TakeIfFirst(_parts.graphic, *component);
        TakeIfFirst(_parts.layout, *component);
        TakeIfFirst(_parts.layoutElement, *component);
        TakeIfFirst(_parts.mask, *component);
        if (dynamic_cast<IPointerHandler*>(component.get())) _parts.hasPointerHandler = true;
    }
    return _parts;
}

void RectTransform::Describe(Fields& field) {
    field("anchor", _authoredAnchor);
    // The preset is applied before the fields below are read, so that they can override parts of
    // it. Margins come last because they replace position and size and need the final pivot. Both
    // are cleared by the exchange, so neither is applied a second time.
    if (_authoredAnchor) SetAnchor(*std::exchange(_authoredAnchor, {}));
    field("anchorMin", _anchorMin);
    field("anchorMax", _anchorMax);
    field("pivot", _pivot);
    field("position", _anchoredPosition);
    field("size", _sizeDelta);
    field("margins", _authoredMargins);
    if (_authoredMargins) SetMargins(*std::exchange(_authoredMargins, {}));
    if (field.IsFilling()) Refresh();
}

void RectTransform::OnLocalPositionSet() {
    const Rect anchors = AnchorRect();
    // Solves the placing in Refresh for the offset, so that the next Refresh keeps the position.
    _anchoredPosition = Vector2(LocalPosition()) - (anchors.min + anchors.size * _pivot);
}

void RectTransform::OnParentChanged() {
    _parentRect = dynamic_cast<RectTransform*>(Parent());
    Refresh();
}

void RectTransform::Change(Vector2& value, Vector2 wanted) {
    if (std::exchange(value, wanted) != wanted) Refresh();
}

void RectTransform::Refresh() {
    const Rect anchors = AnchorRect();
    PlaceLocally({anchors.min + anchors.size * _pivot + _anchoredPosition, LocalPosition().z});

    // The old corner has to come from _origin, since _pivot may already hold its new value here.
    // Moving the pivot of a rectangle 100 wide from 0.5 to 0 shifts its minimum from -50 to 0
    // although the size stays, and the children must follow.
    const Rect before{_origin, _size};
    _size = anchors.size + _sizeDelta;
    _origin = GetRect().min;
    if (GetRect() == before) return;
    for (Transform* child : Children())
        if (auto* rectangle = dynamic_cast<RectTransform*>(child)) rectangle->Refresh();
    // Raised after the children have been refreshed, so listeners find them in their new places.
    if (_size != before.size) Resized.Raise();
}

Rect RectTransform::AnchorRect() const {
    // Without a parent rectangle the anchors have no effect, and the size delta is the whole size.
    if (!_parentRect) return {};
    const Rect parent = _parentRect->GetRect();
    return {parent.min + parent.size * _anchorMin, parent.size * (_anchorMax - _anchorMin)};
}

}
