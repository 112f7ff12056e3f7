#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Routine.h"

namespace Engine {

/// A started routine with the chain of routines that it awaits.
class RunningRoutine final : public Object {
public:
    RunningRoutine(Handle owner, Routine routine);

    bool IsRunning() const { return _innermost && _owner.IsAlive(); }
    bool IsOwnedBy(const Object& owner) const { return _owner == owner.GetHandle(); }
    void Stop() { _owner = {}; }

    /// Runs on if the wait is over.
    void Advance();
    void Enter(Routine::Frame callee);
    void WaitFor(Wait& wait);

private:
    Handle _owner;
    Routine _outermost;
    Routine::Frame _innermost;
    Wait* _wait = nullptr;
    std::int64_t _waitFrame = 0;
};

/// Advances all routines, in the order in which they were started. The `World` calls it once a frame.
class RoutineScheduler final : public Object {
public:
    RoutineHandle Start(const Object& owner, Routine routine);
    void StopAll(const Object& owner);
    void Advance();
    void Clear() { _routines.clear(); }

private:
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};

}
