/*
 * Counts up a number on a label while a stunt is active and keeps that label near the tire.
 * UpdateVelocity asks the _getIsActive callback on each call and then shows, counts or hides; the
 * displayer's events report back through _isHidden and _hideStarted. Construct and Initialize have
 * to run before the first UpdateVelocity. Placement is separate from counting and runs whenever
 * the cameras report a move.
 */
#include "GameCore/UI/DynamicVelocityLabels/DynamicVelocityLabel.h"

#include "Engine/Cameras/CameraDriver.h"
#include "Engine/Engine.h"
#include "Engine/UI/Text.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/Utility/TMP_TextExtentions.h"

namespace Tolvane2::UI::DynamicVelocityLabels {

using namespace Engine;

void DynamicVelocityLabel::Construct(std::function<bool()> getIsActive, Ref<Tires::Tire> tire,
                                     Ref<MainCanvas> mainCanvas) {
    _getIsActive = std::move(getIsActive);
    _tire = tire;
    _mainCanvas = mainCanvas;
}

void DynamicVelocityLabel::Describe(Fields& field) {
    field("_rectTransform", _rectTransform);
    field("_displayer", _displayer);
    field("_amountPrefix", _amountPrefix);
    field("_amountLabel", _amountLabel);
    field("_multiplier", _multiplier);
    field("_offsetFromTire", _offsetFromTire);
    field("_smoothTime", _smoothTime);
}

void DynamicVelocityLabel::Initialize() {
    _displayer->Initialize();
    _displayer->ShowStarted.Add(this, [this] { _isHidden = _hideStarted = false; });
    _displayer->HideStarted.Add(this, [this] { _hideStarted = true; });
    _displayer->HideCompleted.Add(this, [this] {
        _isHidden = true;
        _hideStarted = false;
    });
}

void DynamicVelocityLabel::UpdateVelocity(float deltaTime) {
    if (!_getIsActive()) {
        // Hiding a hidden label again would keep the next stunt waiting for that to end.
        if (!_hideStarted && !_isHidden) _displayer->Hide();
        return;
    }
    // Only a label that has finished hiding restarts from 0. If the stunt resumes during the hide,
    // the count carries on from its old value.
    if (_isHidden) {
        _value = 0;
        _displayer->Show();
    }
    // The fraction stays in _value and only the text is rounded. At 25 per second, a frame of 0.01
    // s adds 0.25, which would be lost if the sum itself were rounded.
    _value += _multiplier * deltaTime;
    Helpers::TMP_TextExtentions::SetText(*_amountLabel, RoundToInt(_value), _amountPrefix);
}

void DynamicVelocityLabel::OnStart() {
    Engine::World::Get<VirtualCameras>().Moved.Add(this, &DynamicVelocityLabel::FollowTire);
}

// _velocity carries the speed of SmoothDamp from one call to the next, so nothing else should
// write to it.
void DynamicVelocityLabel::FollowTire() {
    const Vector2 target = _mainCanvas->ConvertWorldPositionToCanvas(_tire->Position()) + _offsetFromTire;
    _rectTransform->SetAnchoredPosition(
        SmoothDamp(_rectTransform->AnchoredPosition(), target, _velocity, _smoothTime, Time::DeltaTime()));
}

}
