/*
 * Shows the tire's speed as a number in a panel that trails the tire on the canvas. Number and
 * colour are refreshed in the late update, while position and line follow the cameras' Moved
 * event, eased from their last values. Visibility is separate: a change of frozen or dummy mode
 * checks IsDriven again, and death hides the panel.
 */
#include "GameCore/UI/Utility/TireVelocityDisplay.h"

#include "Engine/Cameras/CameraDriver.h"
#include "Engine/Engine.h"
#include "Engine/UI/Text.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireDeath.h"
#include "GameCore/Tire/TireMovement.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/Utility/TMP_TextExtentions.h"

namespace Tolvane2::UI::Utility {

using namespace Engine;

void TireVelocityDisplay::Construct(Ref<Tires::Tire> tire, Ref<MainCanvas> mainCanvas) {
    _tire = tire;
    _mainCanvas = mainCanvas;
}

void TireVelocityDisplay::Describe(Fields& field) {
    field("_displayRect", _displayRect);
    field("_displayer", _displayer);
    field("_offsetFromTire", _offsetFromTire);
    field("_worldOffsetFromTire", _worldOffsetFromTire);
    field("_positionSmoothTime", _positionSmoothTime);
    field("_lineSmoothTime", _lineSmoothTime);
    field("_label", _label);
    field("_multiplier", _multiplier);
    field("_lineToTire", _lineToTire);
    field("_colorLerpSpeed", _colorLerpSpeed);
    field("_itemsToColor", _itemsToColor);
}

void TireVelocityDisplay::OnStart() {
    _displayer->Initialize();
    _displayer->HideImmediate();
    // Follows the cameras' event rather than the update, so that the world-to-canvas conversion
    // uses the camera's new place.
    Engine::World::Get<VirtualCameras>().Moved.Add(this, &TireVelocityDisplay::FollowTire);
    _tire->IsFrozenChanged.Add(this, &TireVelocityDisplay::UpdateIsVisible);
    _tire->InDummyModeChanged.Add(this, &TireVelocityDisplay::UpdateIsVisible);
    _tire->Died.Add(_displayer.Get(), &Displayer::BaseDisplayer::Hide);
}

void TireVelocityDisplay::UpdateIsVisible() {
    if (_tire->IsDriven())
        _displayer->Show();
    else
        _displayer->Hide();
}

void TireVelocityDisplay::OnLateUpdate() {
    const float speed = _tire->Movement()->VelocityMagnitude();
    // With the default multiplier of 3, a speed of 10 shows 30.
    Helpers::TMP_TextExtentions::SetText(*_label, RoundToInt(speed * _multiplier));
    UpdateColor(speed);
}

void TireVelocityDisplay::FollowTire() {
    const Vector2 target = _mainCanvas->ConvertWorldPositionToCanvas(_tire->Position()) + _offsetFromTire;
    const Vector2 position =
        SmoothDamp(_displayRect->AnchoredPosition(), target, _velocity, _positionSmoothTime, Time::DeltaTime());
    _displayRect->SetAnchoredPosition(position);
    UpdateLineToTire(position);
}

void TireVelocityDisplay::UpdateColor(float speed) {
    constexpr Color TOO_SLOW{1, 0, 0, 1};
    const Color target = speed >= _tire->GetTireDeath()->MinSpeedToStartDeath() ? WHITE : TOO_SLOW;
    // Stores the new colour and keeps the old one for comparison. At 3 per second, a frame of 0.02
    // seconds covers 6% of the way to the target.
    const Color previous =
        std::exchange(_currentColor, Lerp(_currentColor, target, _colorLerpSpeed * Time::DeltaTime()));
    const Color change = _currentColor - previous;
    // The limit is on the squared length, so changes shorter than 0.00001 are skipped and a
    // settled colour no longer touches the items.
    if (SquaredLength(Vector4(change.r, change.g, change.b, change.a)) < 1e-10f) return;
    for (const Ref<Graphic>& item : _itemsToColor) item->SetColor(_currentColor);
}

void TireVelocityDisplay::UpdateLineToTire(Vector2 newPosition) {
    const Vector3 pointOnTire = _tire->Position() + _tire->Movement()->TransformOffset(_worldOffsetFromTire);
    const Vector2 toTire = _mainCanvas->ConvertWorldPositionToCanvas(pointOnTire) - newPosition;
    const Vector2 direction = Normalized(toTire);
    const float deltaTime = Time::DeltaTime();

    const float angle = _lineToTire->LocalEulerAngles().z;
    // DeltaAngle takes the short way round: from 350 to 10 degrees the goal becomes 370, a turn of
    // 20 instead of 340 backwards.
    const float wantedAngle = angle + DeltaAngle(angle, std::atan2(direction.y, direction.x) * RAD_TO_DEG);
    _lineToTire->SetLocalEulerAngles(
        {0, 0, SmoothDamp(angle, wantedAngle, _angleVelocity, _lineSmoothTime, deltaTime)});

    Vector2 size = _lineToTire->SizeDelta();
    // Only the width follows the distance to the tire; the line keeps its height.
    size.x = SmoothDamp(size.x, glm::length(toTire), _distanceVelocity, _lineSmoothTime, deltaTime);
    _lineToTire->SetSizeDelta(size);
}

}
