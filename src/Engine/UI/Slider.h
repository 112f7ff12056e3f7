#pragma once

#include "Engine/UI/Button.h"

namespace Engine {

class Image;

/// A value that is dragged from left to right. The handle travels across its parent's rectangle.
/// Fields: "value", "minValue", "maxValue", "fill" (an image), "handle", and those of `Control`.
class Slider final : public Control, public IDragHandler {
public:
    /// Raised for every change, also by `SetValue`.
    Event<float> ValueChanged;

    Slider() : Control(1) {}

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Describe(Fields& field) override;
    void OnCreate() override { SetValueWithoutNotify(_value); }

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    Ref<Image> _fill;
    Ref<RectTransform> _handle;
};

}
