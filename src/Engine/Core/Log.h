#pragma once

#include <fmt/format.h>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// The engine's log: every line goes to the listeners and, from the echo level up, to standard error.
/// Patterns are fmt's; pass a text that is only known at run time as `Log::Info("{}", text)`.
namespace Log {

void Write(LogLevel level, std::string_view message);
void SetEchoLevel(LogLevel lowest);
/// Raised for every line, except for those that its own handlers write.
Event<LogLevel, std::string_view>& Written();

void WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteFormatted(LogLevel::Info, pattern, fmt::make_format_args(args...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteFormatted(LogLevel::Warning, pattern, fmt::make_format_args(args...));
}
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    WriteFormatted(LogLevel::Error, pattern, fmt::make_format_args(args...));
}

}

}
