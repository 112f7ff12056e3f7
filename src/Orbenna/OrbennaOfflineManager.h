#pragma once

#include <optional>

#include "Engine/Core/Routine.h"

namespace OrbennaSpace {

/// Measures the real time that the game runs without reaching the publisher's server, which it tries every second, and
/// reports it as "offline_time" once the server answers again. Unreported time is kept between runs.
class OrbennaOfflineManager final : public Engine::Object {
public:
    /// Offline time is counted in stretches of at least this many seconds.
    float WaitForSecounds = 0;

    void StartTracking();
    void CancelOfflineTask() { _tracking.Stop(); }

private:
    Engine::Routine Track();
    void CountOfflineTime(double now);
    void ReportOfflineTime();

    Engine::RoutineHandle _tracking;
    std::optional<double> _startTime;  // of the stretch that has not been counted yet
};

}
