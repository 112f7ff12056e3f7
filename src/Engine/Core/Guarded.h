#pragma once

#include <exception>
#include <functional>

namespace Engine {

/// A callback without arguments; may be empty.
using Action = std::function<void()>;

/// Writes the exception that is being handled to the log. Only call it inside a `catch`.
void LogCurrentException();

/// Calls into code that may throw: an exception is logged and ends that call only. Returns whether the call got
/// through.
template <class Call>
bool Guarded(Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        LogCurrentException();
        return false;
    }
}

}
