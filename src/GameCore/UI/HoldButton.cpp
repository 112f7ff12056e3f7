/*
 * Times a press in unscaled seconds and raises ButtonHeld when it has lasted _holdTime; a release
 * or StopHoldTimer ends the count early.
 */
#include "GameCore/UI/HoldButton.h"

#include "Engine/Engine.h"

namespace Fenwarrow::UI::CharacterUI {

using namespace Engine;

void HoldButton::Describe(Fields& field) { field("_holdTime", _holdTime); }

void HoldButton::OnPointerDown(const PointerEvent&) {
    _isHolded = true;
    _passedTime = 0;
    Log::Info("Hold Started");
}

void HoldButton::OnPointerUp(const PointerEvent&) {
    StopHoldTimer();
    Log::Info("Hold Aborted");
}

void HoldButton::OnUpdate() {
    if (!_isHolded) return;
    _passedTime += Time::UnscaledDeltaTime();
    if (_passedTime < _holdTime) return;
    Log::Info("Hold Completed!");
    // The flag is cleared right after the event, so a finger that stays down raises nothing more.
    ButtonHeld.Raise(*this);
    StopHoldTimer();
}

}
