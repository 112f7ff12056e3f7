/*
 * Runs coroutines from the frame loop. `Start` advances a new routine to its first wait, and the
 * scheduler's `Advance` takes it on from there. Awaiting a routine makes it the innermost frame,
 * awaiting a `Wait` stores that wait, and both return control to the loop in
 * `RunningRoutine::Advance`, which decides what to resume next.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/Guarded.h"
#include "Engine/Core/RoutineScheduler.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace Engine {
namespace {

// Sums of frame times fall a hair short of round numbers, which would cost a wait one more frame.
constexpr double TOLERANCE = 1e-5;

}

void Routine::await_suspend(Frame caller) const {
    _frame.promise().caller = caller;
    caller.promise().running->Enter(_frame);
}

void Routine::await_resume() const {
    // Rethrows inside whoever awaited the routine, so a failure climbs one caller at a time.
    if (_frame && _frame.promise().failure) std::rethrow_exception(_frame.promise().failure);
}

void Wait::await_suspend(Routine::Frame frame) { frame.promise().running->WaitFor(*this); }

// `Seconds(0.5f)` begun at game time 2 is over from 2.49999 on.
Seconds::Seconds(float seconds) : _end(Time::GameTime() + seconds - TOLERANCE) {}
// Written as a negation so that a NaN duration ends the wait instead of blocking for good.
bool Seconds::IsOver() { return !(Time::GameTime() < _end); }

RealSeconds::RealSeconds(float seconds) : _end(Time::RealTime() + seconds - TOLERANCE) {}
bool RealSeconds::IsOver() { return !(Time::RealTime() < _end); }

bool RoutineHandle::IsRunning() const { return _running && _running->IsRunning(); }

void RoutineHandle::Stop() const {
    if (_running) _running->Stop();
}

RoutineHandle StartRoutine(const Object& owner, Routine routine) {
    return World::Get<RoutineScheduler>().Start(owner, std::move(routine));
}

void StopRoutines(const Object& owner) { World::Get<RoutineScheduler>().StopAll(owner); }

RunningRoutine::RunningRoutine(Handle owner, Routine routine) : _owner(owner), _outermost(std::move(routine)) {
    if (!_outermost.await_ready()) Enter(_outermost._frame);
}

void RunningRoutine::Enter(Routine::Frame callee) {
    // Waits and calls made inside the callee find their runner through this.
    callee.promise().running = this;
    _innermost = callee;
}

void RunningRoutine::WaitFor(Wait& wait) {
    _wait = &wait;
    _waitFrame = Time::FrameCount();
}

void RunningRoutine::Advance() {
    const bool survived = Guarded([this] {
        // A wait begun in frame 10 is first asked in frame 11, even if the scheduler comes by
        // again in frame 10.
        if (_wait && (_waitFrame == Time::FrameCount() || !_wait->IsOver())) return;
        _wait = nullptr;
        // Callees and callers are resumed from this loop, never from each other, so long chains cost no stack.
        while (IsRunning() && !_wait) {
            _innermost.resume();
            // The outermost routine has no caller, so its end leaves `_innermost` empty.
            if (_innermost.done()) _innermost = _innermost.promise().caller;
        }
        // Brings up the outermost routine's failure, for `Guarded` to log.
        if (!_innermost) _outermost.await_resume();
    });
    if (!survived) Stop();
}

RoutineHandle RoutineScheduler::Start(const Object& owner, Routine routine) {
    // The routine may start others and grow the vector, so the reference is to the heap object,
    // not to its place in the list.
    RunningRoutine& running =
        *_routines.emplace_back(std::make_unique<RunningRoutine>(owner.GetHandle(), std::move(routine)));
    running.Advance();
    return RoutineHandle(running);
}

void RoutineScheduler::StopAll(const Object& owner) {
    for (const auto& routine : _routines)
        if (routine->IsOwnedBy(owner)) routine->Stop();
}

void RoutineScheduler::Advance() {
    // Routines started during this loop have already had their first run in `Start`, so the count
    // leaves them out.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i)
        if (_routines[i]->IsRunning()) _routines[i]->Advance();
    std::erase_if(_routines, [](const auto& routine) { return !routine->IsRunning(); });
}

}
