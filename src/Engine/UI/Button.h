#pragma once

#include "Engine/UI/PointerHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {

/// What all controls share: they can be switched off, which dims them, and they give way under a press and spring back,
/// on real time. Fields: "interactable", "pressedScale" (1 for no feedback), "disabledTint".
class Control : public EngineComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }

    /// Its own flag.
    bool Interactable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
    /// It is active and enabled, and neither its own flag nor a canvas group above it forbids input.
    bool AcceptsInput() const;
    bool IsPressed() const { return _isPressed; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    explicit Control(float pressedScale) : _pressedScale(pressedScale) {}

    void Describe(Fields& field) override;
    void OnDisable() override;

private:
    void OnLateUpdate() final;

    bool _isInteractable = true;
    float _pressedScale;
    Color _disabledTint{0.74f, 0.72f, 0.8f, 1};

    bool _isPressed = false;
    float _scaleVelocity = 0;
    float _dimming = 0;  // 0 to 1
};

/// Fields: "clickSound" (whether a click raises `UiSystem::ClickSoundRequested`), and those of `Control`.
class Button : public Control, public IPointerClickHandler {
public:
    Event<> Clicked;

    Button() : Control(0.9f) {}

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Describe(Fields& field) override;

private:
    bool _hasClickSound = false;
};

/// A switch that a click turns over. Fields: "isOn", "onObject" and "offObject" (each active in its state; optional),
/// and those of `Control`.
class Toggle final : public Control, public IPointerClickHandler {
public:
    /// Raised for every change, also by `SetIsOn`.
    Event<bool> ValueChanged;

    Toggle() : Control(0.92f) {}

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn);
    void SetIsOnWithoutNotify(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void Describe(Fields& field) override;
    void OnCreate() override { SetIsOnWithoutNotify(_isOn); }

    bool _isOn = false;
    Ref<SceneObject> _onObject;
    Ref<SceneObject> _offObject;
};

}
