/*
 * Runs the steering hints: the base checks the level, clears the widgets away and listens, and a
 * derived class decides what a trigger starts and when it ends. `TurnTutorial` answers its trigger
 * with routines on a timer. `TurnTutorialOld` answers each trigger by slowing time and enabling
 * itself, and then `OnUpdate` watches the input until the hint ends. Both finish in `EndTutorial`,
 * which hides the fingers and leads to `RestoreRunWidgets`.
 */
#include "GameCore/UI/TutorialUI/TurnTutorials.h"

#include "Engine/Engine.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadAccidents/TireTrigger.h"
#include "GameCore/Level/RoadChunks/LevelDataProvider.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/DynamicVelocityLabels/DynamicTireLabels.h"
#include "GameCore/UI/InputUI/JoystickInput.h"
#include "GameCore/UI/LevelProgressUI/TireRoadProgress.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/UI/OffersUI/OfferDisplays.h"
#include "GameCore/UI/TutorialUI/InputTutorial.h"
#include "GameModules/Core/TimeService/TimeService.h"
#include "GameModules/Helpers/CoroutineTemplates/CoroutineTemplate.h"

using namespace Engine;

namespace Tolvane2::UI::Tutorial {

using Kestrune::Modules::TimeService::ITimeService;
using Level::Chunks::ILevelDataProvider;
using Level::Road::IRoadProgression;

void BaseTurnTutorial::Describe(Fields& field) { field("_inputTutorialVisual", _inputTutorialVisual); }

void BaseTurnTutorial::Construct(Ref<ILevelDataProvider> levelDataProvider, Ref<IRoadProgression> roadProgression,
                                 Ref<Tires::Tire> tire, Ref<MainCanvas> mainCanvas) {
    _levelDataProvider = levelDataProvider;
    _roadProgression = roadProgression;
    _mainTire = tire;
    _mainCanvas = mainCanvas;
}

void BaseTurnTutorial::OnStart() {
    if (!_levelDataProvider->IsFirstLevel() || _roadProgression->CurrentChunkGroup()->GroupIndex() != 0)
        return GetSceneObject().SetActive(false);
    // A frame later, when the widgets have shown themselves.
    StartRoutine(Kestrune::CoroutineTemplate::DoAfterNextFrame([this] { StartTutorial(); }));
}

void BaseTurnTutorial::StartTutorial() {
    ListenToTriggers();
    _mainCanvas->GetDynamicTireLabels()->Hide();
    _mainCanvas->RoadProgress()->Hide();
    _mainCanvas->GetOfferDisplays()->Hide();
    // Hiding alone would not last if the progress showed itself again on launch.
    _mainCanvas->RoadProgress()->SetCanAutoShowOnLaunch(false);
    _mainTire->Died.Add(this, [this] {
        // `TurnTutorialOld` is disabled between hints, so a death then does not count as the end
        // of one.
        if (IsEnabled()) EndTutorial();
    });
}

void BaseTurnTutorial::RestoreRunWidgets() const {
    _mainCanvas->GetDynamicTireLabels()->Show();
    _mainCanvas->RoadProgress()->SetCanAutoShowOnLaunch(true);
}

void TurnTutorial::Describe(Fields& field) {
    BaseTurnTutorial::Describe(field);
    field("_showTime", _showTime);
    field("_bothFingerShowTime", _bothFingerShowTime);
    field("_changeFingerTime", _changeFingerTime);
    field("_trigger", _trigger);
}

void TurnTutorial::ListenToTriggers() { _trigger->DetectedTire.Add(this, &TurnTutorial::ShowTutorialFingers); }

void TurnTutorial::ShowTutorialFingers() {
    if (_inputTutorialVisual) StartRoutine(AlternateFingers());
    // The timer runs even without a visual, because the widgets still have to come back.
    StartRoutine(Kestrune::CoroutineTemplate::WaitAndDo(_showTime, [this] { EndTutorial(); }));
}

// Never finishes by itself; `StopAllRoutines` in `EndTutorial` ends it. With the default times
// both fingers show from 0 to 3 s, the right one to 4.5 s, and the left one until the 5 s timer
// cuts it short.
Routine TurnTutorial::AlternateFingers() {
    while (true) {
        _inputTutorialVisual->ShowBothFingersHold();
        co_await Seconds(_bothFingerShowTime);
        for (const bool rightFinger : {true, false}) {
            _inputTutorialVisual->ShowHold(rightFinger);
            co_await Seconds(_changeFingerTime);
        }
    }
}

void TurnTutorial::EndTutorial() {
    if (_inputTutorialVisual) _inputTutorialVisual->Hide();
    // Stops the alternation, which would otherwise bring the fingers back, and the pending timer
    // when a death ends the hint early.
    StopAllRoutines();
    RestoreRunWidgets();
}

void TurnTutorialOld::Describe(Fields& field) {
    BaseTurnTutorial::Describe(field);
    field("_slowTimeLength", _slowTimeLength);
    field("_returnTimeLength", _returnTimeLength);
    field("_slowedTimeScale", _slowedTimeScale);
    field("_turnHoldTime", _turnHoldTime);
    field("_totalSlowTime", _totalSlowTime);
    field("_rightTurnTriggers", _rightTurnTriggers);
    field("_leftTurnTriggers", _leftTurnTriggers);
}

void TurnTutorialOld::Construct(Ref<ITimeService> timeService, Ref<ILevelDataProvider> levelDataProvider,
                                Ref<IGameInput> gameInput, Ref<IRoadProgression> roadProgression, Ref<Tires::Tire> tire,
                                Ref<MainCanvas> mainCanvas) {
    BaseTurnTutorial::Construct(levelDataProvider, roadProgression, tire, mainCanvas);
    _timeService = timeService;
    _gameInput = gameInput;
}

void TurnTutorialOld::OnStart() {
    // Keeps `OnUpdate` from running before a trigger fires. Otherwise the total time would add up
    // with no hint on show, and at `_totalSlowTime` a hint that never began would be ended and
    // counted.
    SetEnabled(false);
    BaseTurnTutorial::OnStart();
}

void TurnTutorialOld::ListenToTriggers() {
    for (const auto& trigger : _leftTurnTriggers)
        trigger->DetectedTire.Add(this, [this] { StartTutorial(-TURN_INPUT); });
    for (const auto& trigger : _rightTurnTriggers)
        trigger->DetectedTire.Add(this, [this] { StartTutorial(TURN_INPUT); });
}

void TurnTutorialOld::StartTutorial(float targetInputValue) {
    _timeService->AnimateToTimeScale(_slowedTimeScale, _slowTimeLength, 0);
    if (_inputTutorialVisual) _inputTutorialVisual->ShowHold(targetInputValue > 0);
    // Both start from zero for each hint. A hold time left from the last one would end this hint
    // in the first frame without a turn.
    _inputHoldPassedTime = _totalSlowPassedTime = 0;
    _targetInputValue = targetInputValue;
    SetEnabled(true);
}

// Reaching the target is enough: for 0.3 an input of 0.3 or 0.5 passes and 0.2 does not, and for
// -0.3 an input of -0.4 passes. A target of 0 is never met.
bool TurnTutorialOld::IsTurningAsAsked() const {
    const float input = _gameInput->CurrentInput().x;
    return (_targetInputValue < 0 && input <= _targetInputValue) ||
           (_targetInputValue > 0 && input >= _targetInputValue);
}

void TurnTutorialOld::OnUpdate() {
    // The cap keeps a long frame from using up the limits: a hitch of 0.4 s counts as 0.05 s.
    const float deltaTime = std::min(Time::UnscaledDeltaTime(), MAX_DELTA_TIME);
    _totalSlowPassedTime += deltaTime;

    // The time limit is looked at only while the player is not turning, so a hold in progress is
    // not cut off. The hold has to be unbroken: with a `_turnHoldTime` of 1, letting go after 0.6
    // s starts it again from 0, while letting go after 1 s ends the hint.
    if (IsTurningAsAsked()) {
        _inputHoldPassedTime += deltaTime;
        if (_inputHoldPassedTime >= _turnHoldTime && _inputTutorialVisual) _inputTutorialVisual->ShowReleaseFinger();
    } else if (_inputHoldPassedTime >= _turnHoldTime || _totalSlowPassedTime >= _totalSlowTime) {
        EndTutorial();
    } else {
        _inputHoldPassedTime = 0;
    }
}

void TurnTutorialOld::EndTutorial() {
    if (_inputTutorialVisual) _inputTutorialVisual->Hide();
    _timeService->AnimateToTimeScale(DEFAULT_TIME_SCALE, _returnTimeLength, 0);
    SetEnabled(false);
    // A hint that ran out of time counts too, or one ignored hint would keep the widgets hidden.
    // With two left and three right triggers, the fifth hint to end restores them.
    if (++_completedTurnsCount >= _leftTurnTriggers.size() + _rightTurnTriggers.size()) RestoreRunWidgets();
}

}
