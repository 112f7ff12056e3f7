#pragma once

#include "Engine/Core/Guarded.h"
#include "GameCore/Helpers/RangeFloat.h"

namespace Tolvane2 {

/// Repeats an action after random waits, in seconds. Its owner updates it; one update acts at most once, and what is
/// left over counts towards the next wait.
class RepeatingActionTimer {
public:
    RepeatingActionTimer(Engine::Action action, Helpers::RangeFloat timeBetweenActivations)
        : _action(std::move(action)),
          _timeBetweenActivations(timeBetweenActivations),
          _currentWaitTime(timeBetweenActivations.RandomValue()) {}

    float PassedTime() const { return _passedTime; }
    void ResetPassedTime() { _passedTime = 0; }
    Helpers::RangeFloat TimeBetweenActivations() const { return _timeBetweenActivations; }
    void SetTimeBetweenActivations(Helpers::RangeFloat range) { _timeBetweenActivations = range; }
    float CurrentWaitTime() const { return _currentWaitTime; }
    void SetCurrentWaitTime(float seconds) { _currentWaitTime = seconds; }

    void Update(float deltaTime) {
        _passedTime += deltaTime;
        if (_passedTime < _currentWaitTime) return;
        _passedTime -= _currentWaitTime;
        _currentWaitTime = _timeBetweenActivations.RandomValue();
        _action();
    }

private:
    Engine::Action _action;
    Helpers::RangeFloat _timeBetweenActivations;
    float _currentWaitTime;
    float _passedTime = 0;
};

}
