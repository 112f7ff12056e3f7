/*
 * Echoes a line to standard error if its level is high enough, then raises `Written` for the
 * listeners. Formatted messages and caught exceptions both end in `Write`.
 */
#include "Engine/Core/Log.h"

#include <cstdio>

#include "Engine/Core/EnumNames.h"

namespace Engine {
namespace {

LogLevel echoLevel = LogLevel::Info;
bool isTellingListeners = false;

}

void Log::Write(LogLevel level, std::string_view message) {
    if (level >= echoLevel) {
        const std::string line = fmt::format("[{}] {}\n", EnumName(level), message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // A handler that logs, or throws and so gets logged, comes back here; raising again could
    // recurse without end.
    if (isTellingListeners) return;
    isTellingListeners = true;
    Written().Raise(level, message);
    isTellingListeners = false;
}

void Log::WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args args) {
    Write(level, fmt::vformat(pattern, args));
}

void Log::SetEchoLevel(LogLevel lowest) { echoLevel = lowest; }

Event<LogLevel, std::string_view>& Log::Written() {
    static Event<LogLevel, std::string_view> written;
    return written;
}

void LogCurrentException() {
    try {
        // Rethrowing is how the type is found; with no exception being handled, it would terminate
        // the program.
        throw;
    } catch (const std::exception& exception) {
        Log::Write(LogLevel::Exception, exception.what());
    } catch (...) {
        Log::Write(LogLevel::Exception, "Unknown exception");
    }
}

}
