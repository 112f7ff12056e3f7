#pragma once

#include "App/CommandLine.h"

namespace Tolvane2::Playtest {

enum class PlayerKind { Steady, Idle, Monkey };

struct Options {
    static constexpr std::string_view USAGE =
        "[--data-dir DIR] [--config FILE] [--seed N] [--fps N] [--size WxH] [--seconds S] [--levels N]\n"
        "                [--player steady|idle|monkey] [--render] [--shots DIR]";

    App::CommandLine host;
    int fps = 60;
    std::optional<double> seconds;  // virtual
    std::optional<int> levels;
    PlayerKind player = PlayerKind::Steady;
    /// Draws every frame. Shots alone draw only themselves, which is far quicker.
    bool render = false;
    std::filesystem::path shotsFolder;

    /// Throws `std::invalid_argument` for an unknown option, or a value that is missing or malformed. "--help" stops
    /// the reading and sets `host.asksForUsage`.
    static Options Parse(std::span<const char* const> arguments);

    /// Without `seconds`: two minutes, or half an hour for each level that is asked for.
    double TimeLimit() const { return seconds.value_or(levels ? *levels * 1800.0 : 120.0); }
};

}
