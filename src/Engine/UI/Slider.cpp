/*
 * Turns a pointer's horizontal position into a value within bounds, and shows it through the fill
 * amount and the handle's anchors; pressing and dragging share one path through OnDrag and
 * SetValue.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Data/Fields.h"
#include "Engine/UI/Image.h"

namespace Engine {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so dragging on past an end raises nothing: at a maximum of 1, a
    // wanted 1.4 leaves 1.
    if (_value != before) ValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    if (std::isnan(value)) return;
    _value = Clamp(value, _minValue, _maxValue);
    const float share = InverseLerp(_minValue, _maxValue, _value);
    if (_fill) _fill->SetFillAmount(share);
    if (!_handle) return;
    _handle->SetAnchorMin({share, _handle->AnchorMin().y});
    _handle->SetAnchorMax({share, _handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    // The handle's anchors are shares of its parent's rectangle, so measuring there keeps it under
    // the pointer.
    const RectTransform& track = _handle && _handle->ParentRect() ? *_handle->ParentRect() : GetRectTransform();
    const Rect rect = track.GetRect();
    SetValue(Lerp(_minValue, _maxValue, InverseLerp(rect.min.x, rect.Max().x, track.ScreenToLocal(event.position).x)));
}

void Slider::Describe(Fields& field) {
    Control::Describe(field);
    field("value", _value);
    field("minValue", _minValue);
    field("maxValue", _maxValue);
    field("fill", _fill);
    field("handle", _handle);
}

}
