/*
 * Turns pointer presses into steering. Both zones track the pointer in their updates and work out
 * a direction and a drift flag only when GetInput is called: one from the distance to the middle
 * of the screen, the other from the quarter of its area that is pressed. The tap zone's GetInput
 * also switches the highlights, so it has to be polled for them to follow the finger. Hold times
 * in the tap zone and the holdable button share one helper.
 */
#include "GameCore/UI/InputUI/InputZones.h"

#include "Engine/Core/Screen.h"
#include "Engine/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/RectTransform.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"
#include "GameCore/Utility/MathUtility.h"

namespace Tolvane2::UI {

using namespace Engine;
using Utilities::MathUtility::RemapClamped;

namespace {

// Falls as fast as it rises and stays within 0 and the limit, so a short release loses only part
// of the time built up.
float NextHoldTime(float holdTime, bool isHeld, float limit) {
    return Clamp(holdTime + (isHeld ? Time::DeltaTime() : -Time::DeltaTime()), 0, limit);
}

}

void HorizontalInputZone::Describe(Fields& field) {
    field("_verticalInputZoneSize", _verticalInputZoneSize);
    field("_deadZone", _deadZone);
    field("_normalInputZone", _normalInputZone);
    field("_maxNormalInputZone", _maxNormalInputZone);
    field("_driftZone", _driftZone);
}

void HorizontalInputZone::Initialize() { _screenSize = World::Get<Screen>().Size(); }

void HorizontalInputZone::Disable() {
    GetSceneObject().SetActive(false);
    // Clears the press so that a stale one does not steer when the zone is activated again.
    ResetHeld();
}

void HorizontalInputZone::OnUpdate() {
    const Input& input = World::Get<Input>();
    _isHeld = input.IsPointerHeld();
    if (_isHeld) _currentClickPosition = input.PointerPosition();
}

SteeringInput HorizontalInputZone::GetInput() {
    // Read again on each call, so a resized window keeps the bands in proportion.
    _screenSize = World::Get<Screen>().Size();
    if (!_isHeld || Clamp01(_currentClickPosition.y / _screenSize.y) > _verticalInputZoneSize) return {};

    const float middle = _screenSize.x / 2;
    const float outwards = Clamp01(std::abs(_currentClickPosition.x - middle) / middle);
    if (outwards < _deadZone) return {};

    const float fullFrom = _deadZone + _normalInputZone;
    // With the defaults on a screen 1000 pixels wide, x = 350 lies 0.3 outwards and gives -0.5.
    // From 0.5 to 0.7 the clamp holds the steering at 1. Drift then restarts at MIN_DRIFT, so x =
    // 925, at 0.85 outwards, gives 0.65 with the drift flag set.
    const float driftFrom = fullFrom + _maxNormalInputZone;
    const bool isDrifting = outwards >= driftFrom;
    const float magnitude = isDrifting ? RemapClamped(outwards, driftFrom, driftFrom + _driftZone, MIN_DRIFT, 1)
                                       : RemapClamped(outwards, _deadZone, fullFrom, 0, 1);
    return {{_currentClickPosition.x < middle ? -magnitude : magnitude, 0}, isDrifting};
}

void TapInputZone::Describe(Fields& field) {
    field("_mainInputZone", _mainInputZone);
    field("_leftTurnButton", _leftTurnButton);
    field("_leftDriftButton", _leftDriftButton);
    field("_rightTurnButton", _rightTurnButton);
    field("_rightDriftButton", _rightDriftButton);
    field("_holdTimeToFullDrift", _holdTimeToFullDrift);
}

void TapInputZone::Initialize() {
    MeasureArea();
    _allTurnButtons = {_leftTurnButton, _leftDriftButton, _rightTurnButton, _rightDriftButton};
    for (const Highlight& button : _allTurnButtons) {
        button->Initialize();
        button->HideImmediate();
    }
}

void TapInputZone::MeasureArea() {
    // Half of this height divides turning from drifting: if the area's top edge is at 800 pixels,
    // presses below 400 drift.
    _screenPixelsSize = {World::Get<Screen>().Size().x, _mainInputZone->ScreenRect().Max().y};
}

void TapInputZone::Activate() {
    ActivateTurnButton(nullptr);
    GetSceneObject().SetActive(true);
}

void TapInputZone::Disable() {
    GetSceneObject().SetActive(false);
    _isHeld = false;
}

void TapInputZone::ResetHeld() {
    _isHeld = false;
    ActivateTurnButton(nullptr);
}

void TapInputZone::OnDisable() {
    // Forgetting the current button keeps the early return in ActivateTurnButton from skipping the
    // next highlight.
    _currentTurnButton = nullptr;
    for (const Highlight& button : _allTurnButtons) button->HideImmediate();
}

void TapInputZone::SetHeld(bool isHeld, Vector2 position) {
    MeasureArea();  // the window may have been resized
    _isHeld = isHeld;
    _currentClickPosition = position;
    // Needed on release, because GetInput returns early when nothing is held and would leave the
    // last button lit.
    ActivateTurnButton(nullptr);
}

void TapInputZone::OnUpdate() {
    _holdTime = NextHoldTime(_holdTime, _isHeld, _holdTimeToFullDrift);
    // Follows a finger that slides after the press, so it can change areas without lifting.
    if (const Input& input = World::Get<Input>(); input.IsPointerHeld())
        _currentClickPosition = input.PointerPosition();
}

SteeringInput TapInputZone::GetInput() {
    if (!_isHeld) return {};
    const bool isLeft = _currentClickPosition.x < _screenPixelsSize.x / 2;
    const float side = isLeft ? -1 : 1;
    if (_currentClickPosition.y < _screenPixelsSize.y / 2) {
        ActivateTurnButton(isLeft ? _leftDriftButton : _rightDriftButton);
        // The hold time also grows in the upper areas, so sliding down into a drift keeps it. At
        // the default of 1 s, 0.25 s held gives a quarter of the full drift.
        return {{side * Clamp01(_holdTime / _holdTimeToFullDrift), 0}, true};
    }
    ActivateTurnButton(isLeft ? _leftTurnButton : _rightTurnButton);
    return {{side, 0}, false};
}

void TapInputZone::ActivateTurnButton(Highlight button) {
    // GetInput asks for the same button on every poll while it is held; this stops Show from being
    // repeated.
    if (button == _currentTurnButton) return;
    _currentTurnButton = button;
    for (const Highlight& other : _allTurnButtons)
        if (other != button) other->Hide();
    if (button) button->Show();
}

void HoldableButton::Describe(Fields& field) { field("_maxHoldTime", _maxHoldTime); }

void HoldableButton::OnUpdate() { _holdTime = NextHoldTime(_holdTime, _isHeld, _maxHoldTime); }

// Drops the time to zero at once, whereas lifting the pointer lets it run down.
void HoldableButton::ResetHeld() {
    _isHeld = false;
    _holdTime = 0;
}

}
