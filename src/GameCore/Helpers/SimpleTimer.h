#pragma once

#include <utility>

#include "Engine/Core/Event.h"

namespace Tolvane2::Helpers {

/// A countdown in seconds that its owner updates. It raises `Finished` once for each arming.
class SimpleTimer {
public:
    Engine::Event<SimpleTimer&> Finished;

    explicit SimpleTimer(float timeLeft = 0) : _timeLeft(timeLeft), _lastSetTimeLeft(timeLeft) {}

    /// Goes on below zero.
    float TimeLeft() const { return _timeLeft; }
    bool TimeFinished() const { return _timeLeft <= 0; }

    void Update(float deltaTime) {
        _timeLeft -= deltaTime;
        if (TimeFinished() && !std::exchange(_finished, true)) Finished.Raise(*this);
    }
    void SetTimeLeft(float timeLeft) {
        _timeLeft = _lastSetTimeLeft = timeLeft;
        _finished = false;
    }
    void ResetToLastSetTime() { SetTimeLeft(_lastSetTimeLeft); }
    /// `Finished` follows with the next update.
    void FinishTimer() { _timeLeft = 0; }

private:
    float _timeLeft;
    float _lastSetTimeLeft;
    bool _finished = false;
};

}
