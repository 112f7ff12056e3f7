#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "App/Game.h"
#include "Engine/Math/Math.h"

namespace Tolvane2::App {

/// The options that every host of the game takes.
struct CommandLine {
    static constexpr std::string_view USAGE = "[--data-dir DIR] [--config FILE] [--size WxH]";

    GameOptions game;
    std::optional<glm::ivec2> size;
    /// "--help" came before any fault; what follows it is not read.
    bool asksForUsage = false;

    /// Throws `std::invalid_argument` for an unknown option, or a value that is missing or malformed.
    static CommandLine Parse(std::span<const char* const> arguments);
    /// False when the option is none of these.
    bool Take(std::string_view option, std::string_view value);
};

}
