/*
 * Reads the command line as pairs of an option and its value. Parse hands each pair to Take, which
 * fills in the game options or the size, and a pair it can't use is thrown as
 * std::invalid_argument.
 */
#include "App/CommandLine.h"

#include <charconv>
#include <fmt/format.h>

namespace Tolvane2::App {
namespace {

glm::ivec2 ParseSize(std::string_view text) {
    constexpr int MIN_SIDE = 16;
    constexpr int MAX_SIDE = 8192;
    const auto side = [&](std::string_view digits) {
        int pixels = 0;
        const char* end = digits.data() + digits.size();
        // from_chars must stop exactly at the end, which refuses "960px". Empty text and a number
        // too big for an int both leave pixels at 0, so the lower limit refuses them.
        if (std::from_chars(digits.data(), end, pixels).ptr != end || pixels < MIN_SIDE || pixels > MAX_SIDE)
            throw std::invalid_argument(
                fmt::format("'{}' is not a size like 540x960, each side {} to {}", text, MIN_SIDE, MAX_SIDE));
        return pixels;
    };
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

}

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
    CommandLine line;
    line.game.seed = static_cast<std::uint64_t>(line.game.utcAtStart.time_since_epoch().count());
    for (std::size_t i = 0; i < arguments.size(); i += 2) {
        if (arguments[i] == std::string_view("--help")) {
            line.asksForUsage = true;
            return line;
        }
        const std::string_view value = i + 1 < arguments.size() ? arguments[i + 1] : "";
        // Take runs before the check for an empty value, so that a misspelt last option is
        // reported as unknown rather than as lacking a value.
        if (!line.Take(arguments[i], value))
            throw std::invalid_argument(fmt::format("unknown option '{}'", arguments[i]));
        if (value.empty()) throw std::invalid_argument(fmt::format("{} needs a value", arguments[i]));
    }
    return line;
}

bool CommandLine::Take(std::string_view option, std::string_view value) {
    if (option == "--data-dir")
        game.dataFolder = value;
    else if (option == "--config")
        game.configFile = value;
    else if (option == "--size")
        size = ParseSize(value);
    else
        return false;
    return true;
}

}
