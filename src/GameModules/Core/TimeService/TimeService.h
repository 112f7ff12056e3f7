#pragma once

#include "Engine/Injection/Installer.h"
#include "Engine/Injection/SignalBus.h"

namespace Kestrune::Modules::TimeService {

/// Fired every frame. `Delta` is 0 while paused, else the frame's time multiplied by the time scale once more.
struct TimeSignal {
    float Delta = 0;
    float DeltaUnmodified = 0;
};

/// The same for every physics step.
struct FixedTimeSignal {
    float Delta = 0;
    float DeltaUnmodified = 0;
};

/// Pausing and slow motion. Times are real seconds.
class ITimeService {
public:
    virtual bool IsPaused() const = 0;
    virtual void SetTimeScaleImmediate(float timeMultiplier) = 0;
    /// Moves linearly from the current scale, after `delay`.
    virtual void AnimateToTimeScale(float targetTimeScale, float animationTime, float delay) = 0;
    virtual void ResetTimeScale() = 0;
    virtual void Pause() = 0;
    /// An animation that the pause interrupted goes on.
    virtual void Unpause() = 0;

protected:
    ~ITimeService() = default;
};

/// The game's one writer of the engine's time scale. It lives in the application context.
class TimeService final : public Engine::Component, public ITimeService {
public:
    static constexpr float MAX_DELTA_TIME = 0.05f;  // a hitch must not skip an animation

    void Construct(Engine::Ref<Engine::SignalBus> signalBus) { _signalBus = signalBus; }

    bool IsPaused() const override { return _isPaused; }
    void SetTimeScaleImmediate(float timeMultiplier) override;
    void AnimateToTimeScale(float targetTimeScale, float animationTime, float delay) override;
    void ResetTimeScale() override { SetTimeScaleImmediate(1); }
    void Pause() override;
    void Unpause() override;

private:
    void OnUpdate() override;
    void OnPhysicsStep() override;
    void Animate(float realSeconds);
    float ModifiedDelta() const;

    Engine::Ref<Engine::SignalBus> _signalBus;
    float _currentTimeMultiplier = 1;  // the scale to return to after a pause
    float _startTimeScale = 1;
    float _targetTimeScale = 1;
    float _animationTime = 1;
    float _passedTime = 0;
    float _delayTime = 0;
    float _delayPassedTime = 0;
    bool _isAnimating = false;
    bool _isPaused = false;
};

class TimeServiceInstaller final : public Engine::Installer {
    void Describe(Engine::Fields& field) override;
    void InstallBindings(Engine::Container& container) override;

    Engine::Ref<TimeService> _timeService;
};

}
