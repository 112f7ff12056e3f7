/*
 * Moves the frame's clocks on in one static state: `BeginFrame` adds the passed time, and
 * `NextPhysicsStep` then uses it up in fixed steps.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Interruption.h"
#include "Engine/Core/World.h"

namespace Engine {

Time::State Time::_state;

std::chrono::system_clock::time_point Time::UtcNow() {
    using namespace std::chrono;
    return _state.utcAtStart + duration_cast<system_clock::duration>(duration<double>(_state.realTime));
}

void Time::SetTimeScale(float scale) { _state.timeScale = scale > 0 ? std::min(scale, 100.0f) : 0; }

void Time::Reset(std::chrono::system_clock::time_point utcAtStart) { _state = {.utcAtStart = utcAtStart}; }

void Time::BeginFrame(double realSeconds) {
    realSeconds = realSeconds > 0 ? realSeconds : 0;
    ++_state.frameCount;
    _state.realTime += realSeconds;
    // Capped so that one long frame cannot call for a flood of physics steps; `realTime` above
    // takes the full length.
    _state.unscaledDeltaTime = std::min(static_cast<float>(realSeconds), MAX_DELTA_TIME);
    const bool standsStill = Interruption::IsActive() || World::Get<Application>().IsPaused();
    _state.deltaTime = standsStill ? 0 : _state.unscaledDeltaTime * _state.timeScale;
    _state.gameTime += _state.deltaTime;
    _state.unsimulatedTime += _state.deltaTime;
}

// What is left below one step waits for a later frame: 0.05 s gives two steps, and the third call
// returns false with 0.01 s kept.
bool Time::NextPhysicsStep() {
    _state.isInPhysicsStep = _state.unsimulatedTime >= FIXED_DELTA_TIME;
    if (_state.isInPhysicsStep) _state.unsimulatedTime -= FIXED_DELTA_TIME;
    return _state.isInPhysicsStep;
}

}
