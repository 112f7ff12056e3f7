/*
 * Owns the game's time multiplier and hands out frame and physics times as signals. Starting an
 * animation only records its end points; the frame update then carries it forward and writes each
 * new scale to the engine. The multiplier is kept apart from the engine's scale, so a pause can
 * set that to 0 and still know what to return to.
 */
#include "GameModules/Core/TimeService/TimeService.h"

#include "Engine/Engine.h"

namespace Kestrune::Modules::TimeService {

using namespace Engine;

namespace {
constexpr float MIN_ANIMATION_TIME = 0.01f;
}

void TimeService::SetTimeScaleImmediate(float timeMultiplier) {
    _currentTimeMultiplier = timeMultiplier;
    _isAnimating = false;
    Time::SetTimeScale(timeMultiplier);
}

void TimeService::AnimateToTimeScale(float targetTimeScale, float animationTime, float delay) {
    _startTimeScale = Time::TimeScale();
    _targetTimeScale = targetTimeScale;
    // Keeps the division in Animate away from zero.
    _animationTime = std::max(animationTime, MIN_ANIMATION_TIME);
    _delayTime = delay;
    _delayPassedTime = 0;
    _passedTime = 0;
    _isAnimating = true;
}

void TimeService::Pause() {
    _isPaused = true;
    _isAnimating = false;
    Time::SetTimeScale(0);
}

void TimeService::Unpause() {
    _isPaused = false;
    _isAnimating = _targetTimeScale != _startTimeScale;
    Time::SetTimeScale(_currentTimeMultiplier);
}

void TimeService::OnUpdate() {
    _signalBus->Fire(TimeSignal{ModifiedDelta(), Time::DeltaTime()});
    // Listeners have already had this frame's times at the old scale. Real time lets an animation
    // leave scale 0, and a hitch of 0.3 s moves it by just 0.05 s.
    if (_isAnimating) Animate(std::min(Time::UnscaledDeltaTime(), MAX_DELTA_TIME));
}

void TimeService::OnPhysicsStep() { _signalBus->Fire(FixedTimeSignal{ModifiedDelta(), Time::DeltaTime()}); }

float TimeService::ModifiedDelta() const { return _isPaused ? 0 : Time::DeltaTime() * Time::TimeScale(); }

void TimeService::Animate(float realSeconds) {
    _delayPassedTime += realSeconds;
    if (_delayPassedTime < _delayTime) return;
    _passedTime += realSeconds;
    // From 1 to 0.2 over 0.4 s, the scale after 0.1 s is 0.8.
    _currentTimeMultiplier = Lerp(_startTimeScale, _targetTimeScale, _passedTime / _animationTime);
    _isAnimating = _passedTime < _animationTime;
    Time::SetTimeScale(_currentTimeMultiplier);
}

void TimeServiceInstaller::Describe(Fields& field) { field("_timeService", _timeService); }

void TimeServiceInstaller::InstallBindings(Container& container) {
    container.BindInstance<ITimeService>(_timeService);
    // The service fires both signals on this bus.
    const Ref<SignalBus> signalBus = container.Resolve<SignalBus>();
    signalBus->DeclareSignal<TimeSignal>();
    signalBus->DeclareSignal<FixedTimeSignal>();
}

}
