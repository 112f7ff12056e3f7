/*
 * Shows the tire's travelled distance as a whole number, polled on each update but written only
 * when it changes, and animates a separate mark when the progress service reports a new best.
 */
#include "GameCore/UI/LevelProgressUI/PassedDistanceLabel.h"

#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Tire/Services/ITireDistanceProgressService.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireSensors.h"
#include "GameCore/Utility/TMP_TextExtentions.h"

namespace Tolvane2::UI::LevelProgress {

using namespace Engine;
using namespace Tires;

void PassedDistanceLabel::Construct(Ref<Tire> mainTire, Ref<ITireDistanceProgressService> tireDistanceProgressService) {
    _tire = mainTire;
    _progressService = tireDistanceProgressService;
}

void PassedDistanceLabel::Describe(Fields& field) {
    field("_passedDistanceLabel", _passedDistanceLabel);
    field("_newRecordLabel", _newRecordLabel);
}

void PassedDistanceLabel::OnStart() {
    _newRecordLabel->SetActive(false);
    // Matches the initial _lastSetedDistance of 0; SetDistance(0) would see no change and write
    // nothing.
    _passedDistanceLabel->SetText("0");
    _progressService->ReachedNewHighDistanceWhileAlive.Add(this, &PassedDistanceLabel::ShowNewRecord);
}

void PassedDistanceLabel::OnUpdate() { SetDistance(RoundToInt(_tire->LocalDistanceCalculator().TraveledDistance())); }

void PassedDistanceLabel::SetDistance(int distance) {
    // exchange stores the new value and returns the old one, so 12.1 followed by 12.4 sets the
    // text once.
    if (std::exchange(_lastSetedDistance, distance) != distance)
        Helpers::TMP_TextExtentions::SetText(*_passedDistanceLabel, distance);
}

void PassedDistanceLabel::ShowNewRecord() {
    constexpr float DURATION = 0.5f;
    _newRecordLabel->SetActive(true);
    Transform& mark = _newRecordLabel->GetTransform();
    // The tweens run from the present pose, so the tilt and half size must be set before they
    // start.
    mark.SetLocalEulerAngles({0, 0, 45});
    mark.SetLocalScale(Vector3(0.5f));
    Tweens::LocalRotate(mark, Euler(0, 0, 0), DURATION).SetEase(Ease::OutBack);
    Tweens::Scale(mark, 1, DURATION).SetEase(Ease::OutBounce);
}

}
