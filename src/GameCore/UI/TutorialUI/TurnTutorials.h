#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI::Tutorial {

class InputTutorial;

/// What the steering tutorials share: they run only when the scene starts on the first group of the first level, and
/// keep the run's widgets out of the way until they are through.
class BaseTurnTutorial : public Engine::Component {
public:
    void Construct(Engine::Ref<Level::Chunks::ILevelDataProvider> levelDataProvider,
                   Engine::Ref<Level::Road::IRoadProgression> roadProgression, Engine::Ref<Tires::Tire> tire,
                   Engine::Ref<MainCanvas> mainCanvas);

protected:
    virtual void ListenToTriggers() = 0;
    /// Also called when the tire dies while the component is enabled.
    virtual void EndTutorial() = 0;

    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void RestoreRunWidgets() const;

    Engine::Ref<InputTutorial> _inputTutorialVisual;  // optional

private:
    void StartTutorial();

    Engine::Ref<Level::Chunks::ILevelDataProvider> _levelDataProvider;
    Engine::Ref<Level::Road::IRoadProgression> _roadProgression;
    Engine::Ref<Tires::Tire> _mainTire;
    Engine::Ref<MainCanvas> _mainCanvas;
};

/// At one spot of the road, shows the fingers for a while, whatever the player does. Times are scaled seconds.
class TurnTutorial final : public BaseTurnTutorial {
private:
    void Describe(Engine::Fields& field) override;
    void ListenToTriggers() override;
    void EndTutorial() override;
    void ShowTutorialFingers();
    Engine::Routine AlternateFingers();

    float _showTime = 5;
    float _bothFingerShowTime = 3;
    float _changeFingerTime = 1.5f;
    Engine::Ref<Level::RoadAccidents::TireTrigger> _trigger;
};

/// At each of several spots, slows time until the player has held the turn and let go. It is enabled only during such
/// a hint, and counts real seconds, so that its own slow motion does not stretch its limits.
class TurnTutorialOld final : public BaseTurnTutorial {
public:
    static constexpr float MAX_DELTA_TIME = 0.05f;
    static constexpr float DEFAULT_TIME_SCALE = 1;

    void Construct(Engine::Ref<Kestrune::Modules::TimeService::ITimeService> timeService,
                   Engine::Ref<Level::Chunks::ILevelDataProvider> levelDataProvider, Engine::Ref<IGameInput> gameInput,
                   Engine::Ref<Level::Road::IRoadProgression> roadProgression, Engine::Ref<Tires::Tire> tire,
                   Engine::Ref<MainCanvas> mainCanvas);

    /// One hint. The input has to reach `targetInputValue`, which is negative for a left turn.
    void StartTutorial(float targetInputValue);

private:
    static constexpr float TURN_INPUT = 0.3f;

    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;
    void ListenToTriggers() override;
    void EndTutorial() override;
    bool IsTurningAsAsked() const;

    float _slowTimeLength = 1;
    float _returnTimeLength = 1;
    float _slowedTimeScale = 0.5f;
    float _turnHoldTime = 1;
    float _totalSlowTime = 8;  // then the hint gives up on a player who does not turn
    std::vector<Engine::Ref<Level::RoadAccidents::TireTrigger>> _rightTurnTriggers;
    std::vector<Engine::Ref<Level::RoadAccidents::TireTrigger>> _leftTurnTriggers;

    Engine::Ref<Kestrune::Modules::TimeService::ITimeService> _timeService;
    Engine::Ref<IGameInput> _gameInput;

    std::size_t _completedTurnsCount = 0;
    float _targetInputValue = 0;
    float _inputHoldPassedTime = 0;
    float _totalSlowPassedTime = 0;
};

}
