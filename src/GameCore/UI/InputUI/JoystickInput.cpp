/*
 * Chooses the control scheme and passes its steering on to the tire. Initialize prepares the
 * zones, then follows the movement's input type, so SetTireMovement has to come first. In each
 * update the active scheme is polled, the result is kept for readers of IGameInput and sent to the
 * movement, and the joystick parts are tinted by drift power.
 */
#include "GameCore/UI/InputUI/JoystickInput.h"

#include "Engine/Engine.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Joystick.h"
#include "GameCore/Tire/TireMovement.h"
#include "GameCore/UI/InputUI/InputZones.h"

namespace Tolvane2::UI {

using namespace Engine;
using Tires::TireInputType;

void JoystickInput::Describe(Fields& field) {
    field("_oldJoystick", _oldJoystick);
    field("_horizontalInputZone", _horizontalInputZone);
    field("_tapInputZone", _tapInputZone);
    field("_joysitckParts", _joysitckParts);
    field("_inputActive", _inputActive);
}

void JoystickInput::Initialize() {
    _tapInputZone->Initialize();
    _horizontalInputZone->Initialize();
    _tireMovement->InputTypeChanged.Add(this,
                                        [this](Tires::TireMovement&, TireInputType type) { ActivateJoystick(type); });
    // The event reports only later changes, so the current type is applied by hand.
    ActivateJoystick(_tireMovement->InputType());
}

void JoystickInput::ActivateJoystick(TireInputType type) {
    // Everything is switched off first, which leaves one scheme active and clears presses held in
    // the zones.
    _oldJoystick->GetSceneObject().SetActive(false);
    _tapInputZone->Disable();
    _horizontalInputZone->Disable();
    switch (type) {
        case TireInputType::Old: return _oldJoystick->GetSceneObject().SetActive(true);
        case TireInputType::Horizontal: return _horizontalInputZone->Activate();
        case TireInputType::TapZones: return _tapInputZone->Activate();
    }
}

void JoystickInput::Activate() { Reset(true); }

void JoystickInput::Disable() {
    Reset(false);
    // Reset has just zeroed both values; sending them here stops the tire from keeping its last
    // steering.
    _tireMovement->SetInput(_currentInput, _isDrifting);
}

void JoystickInput::Reset(bool isActive) {
    _currentInput = {};
    _isDrifting = false;
    GetSceneObject().SetActive(isActive);
    _horizontalInputZone->ResetHeld();
    _tapInputZone->ResetHeld();
}

void JoystickInput::OnUpdate() {
    const TireInputType type = _tireMovement->InputType();
    SteeringInput input = type == TireInputType::Horizontal ? _horizontalInputZone->GetInput()
                          : type == TireInputType::TapZones ? _tapInputZone->GetInput()
                                                            : SteeringInput{_oldJoystick->Direction()};
    // The scheme is still polled while input is inactive; only its result is discarded.
    if (!_inputActive) input = {};
    _currentInput = input.direction;
    _isDrifting = input.isDrifting;
    _tireMovement->SetInput(_currentInput, _isDrifting);

    // A drift power of 0.25 leaves green and blue at 0.75, and 1 or more gives pure red.
    const float pale = 1 - Clamp01(_tireMovement->DriftPower());
    for (const Ref<Image>& part : _joysitckParts) part->SetColor({1, pale, pale, 1});
}

}
