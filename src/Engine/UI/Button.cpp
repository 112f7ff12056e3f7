/*
 * Gives controls their press and dimming feedback and turns accepted clicks into events. Pointer
 * calls just record whether the control is pressed; OnLateUpdate then eases the scale and tint in
 * the rectangle's `feedback`, which the canvas walk reads when painting. Button and Toggle ask
 * AcceptsInput again at the click, because the control or a group above may have been switched off
 * since the press.
 */
#include "Engine/UI/Button.h"

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiSystem.h"

namespace Engine {
namespace {

constexpr float SPRING_FREQUENCY = 34;  // radians a second
constexpr float SPRING_DECAY = 11;      // a second
constexpr float DIMMING_TIME = 0.15f;   // seconds

/// Advances a damped swing about zero; exact, so that it holds at any frame rate.
void Swing(float& offset, float& velocity, float seconds) {
    const float fade = std::exp(-SPRING_DECAY * seconds);
    const float cosine = std::cos(SPRING_FREQUENCY * seconds);
    const float sine = std::sin(SPRING_FREQUENCY * seconds);
    // The offset follows fade * (offset * cosine + push * sine), and `push` is chosen so that its
    // slope at time zero equals `velocity`. The new velocity is the derivative of that same
    // formula, so two half steps land where one whole step does.
    const float push = (velocity + SPRING_DECAY * offset) / SPRING_FREQUENCY;
    const float next = fade * (offset * cosine + push * sine);
    velocity = fade * SPRING_FREQUENCY * (push * cosine - offset * sine) - SPRING_DECAY * next;
    offset = next;
    // Both must be small, as the offset also passes through zero in mid swing at full speed. Exact
    // zeros let OnLateUpdate stop calling this and bring the scale back to exactly 1, which the
    // canvas walk tests for.
    if (std::abs(offset) < 1e-4f && std::abs(velocity) < 1e-2f) offset = velocity = 0;
}

}

bool Control::AcceptsInput() const {
    if (!_isInteractable || !IsActiveAndEnabled()) return false;
    // Starts at the control itself, so a group on the same object counts. One enabled group that
    // forbids input is enough; a permissive group further in cannot lift that.
    for (const Transform* above = &GetTransform(); above; above = above->Parent()) {
        const auto* rectangle = dynamic_cast<const RectTransform*>(above);
        const CanvasGroup* group = rectangle ? rectangle->GetParts().group.Get() : nullptr;
        if (group && group->IsEnabled() && !group->Interactable()) return false;
    }
    return true;
}

void Control::OnPointerDown(const PointerEvent&) { _isPressed = AcceptsInput(); }

void Control::OnPointerUp(const PointerEvent&) { _isPressed = false; }

void Control::Describe(Fields& field) {
    field("interactable", _isInteractable);
    field("pressedScale", _pressedScale);
    field("disabledTint", _disabledTint);
}

// Clears what a press or dimming left behind, so nothing resumes half way. A control that is still
// not interactable dims again from 0 once it is back.
void Control::OnDisable() {
    _isPressed = false;
    _scaleVelocity = 0;
    _dimming = 0;
    GetRectTransform().feedback = {};
}

void Control::OnLateUpdate() {
    RectTransform::Feedback& feedback = GetRectTransform().feedback;
    const float restingScale = _isPressed && _isInteractable ? _pressedScale : 1;
    // The offset is measured from the scale to settle at: pressing a resting Button gives 1 - 0.9
    // = 0.1, releasing it later gives -0.1. The velocity carries over between the two, so a quick
    // tap stays smooth.
    if (float offset = feedback.scale - restingScale; offset != 0 || _scaleVelocity != 0) {
        Swing(offset, _scaleVelocity, Time::UnscaledDeltaTime());
        feedback.scale = restingScale + offset;
    }
    // A full change takes 0.15 seconds, so a frame of 0.03 seconds moves it by 0.2.
    _dimming = MoveTowards(_dimming, _isInteractable ? 0 : 1, Time::UnscaledDeltaTime() / DIMMING_TIME);
    feedback.tint = Lerp(WHITE, _disabledTint, _dimming);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!AcceptsInput()) return;
    if (_hasClickSound) World::Get<UiSystem>().ClickSoundRequested.Raise();
    Clicked.Raise();
}

void Button::Describe(Fields& field) {
    Control::Describe(field);
    field("clickSound", _hasClickSound);
}

void Toggle::SetIsOn(bool isOn) {
    if (isOn == _isOn) return;
    // The state is stored before the event is raised, so a listener that sets the same value again
    // returns early and does not loop.
    SetIsOnWithoutNotify(isOn);
    ValueChanged.Raise(isOn);
}

// Does not skip an unchanged value, because OnCreate passes the stored one to bring both objects
// in line with it.
void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    if (_onObject) _onObject->SetActive(isOn);
    if (_offObject) _offObject->SetActive(!isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) SetIsOn(!_isOn);
}

void Toggle::Describe(Fields& field) {
    Control::Describe(field);
    field("isOn", _isOn);
    field("onObject", _onObject);
    field("offObject", _offObject);
}

}
