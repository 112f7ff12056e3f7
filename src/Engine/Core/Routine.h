#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "Engine/Core/Ref.h"

namespace Engine {

class RunningRoutine;

/// A coroutine that runs along with the frames. It does nothing until it is started or awaited:
///
///     Routine Gate::Close() { co_await Seconds(_delay); co_await Swing(); Closed.Raise(); }
///
/// It runs at once up to its first wait, and goes on after `OnUpdate` of a later frame. An exception travels up to
/// the routines that await it, and is logged at the top. Parameters go by value, and a lambda that captures must not
/// be a coroutine: neither a referent nor the captures would outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<promise_type> caller;
        std::exception_ptr failure;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return !_frame || _frame.done(); }
    void await_suspend(Frame caller) const;
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Something a routine can `co_await`. It is asked once a frame, from the frame after the wait began.
class Wait {
public:
    virtual bool IsOver() = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

protected:
    ~Wait() = default;
};

class NextFrame final : public Wait {
    bool IsOver() override { return true; }
};

/// Waits in scaled time; at least one frame.
class Seconds final : public Wait {
public:
    explicit Seconds(float seconds);

private:
    bool IsOver() override;
    double _end;
};

/// Waits in real time; at least one frame.
class RealSeconds final : public Wait {
public:
    explicit RealSeconds(float seconds);

private:
    bool IsOver() override;
    double _end;
};

/// Waits until the condition holds; not at all if it already does.
class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_ready() const { return _condition(); }

private:
    bool IsOver() override { return _condition(); }
    std::function<bool()> _condition;
};

/// A started routine. Empty or finished handles are harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> running) : _running(running) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait and ends there.
    void Stop() const;

private:
    Ref<RunningRoutine> _running;
};

/// Starts a routine that ends with `owner`. Components use their own `StartRoutine`, which also ends it when their
/// object is deactivated.
RoutineHandle StartRoutine(const Object& owner, Routine routine);
void StopRoutines(const Object& owner);

}
