/*
 * Turns the command line into Options. Parse deals with the flags that stand alone and hands each
 * remaining pair of option and value to Take, which tries the playtest's own options before the
 * host's. Errors leave as std::invalid_argument with a text for the user.
 */
#include "playtest/Options.h"

#include <charconv>
#include <fmt/format.h>

namespace Tolvane2::Playtest {
namespace {

// T follows from the limits: 1 and 1000 read an int, 0.0 and 1e7 a double.
template <class T>
T ParseNumber(std::string_view option, std::string_view text, T min, T max) {
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up, so "60x" fails at the x. The negated range test also turns
    // away NaN, for which each comparison is false.
    if (error != std::errc() || stop != end || !(number >= min && number <= max))
        throw std::invalid_argument(fmt::format("{} takes a number from {} to {}, not '{}'", option, min, max, text));
    return number;
}

PlayerKind ParsePlayer(std::string_view name) {
    if (name == "steady") return PlayerKind::Steady;
    if (name == "idle") return PlayerKind::Idle;
    if (name == "monkey") return PlayerKind::Monkey;
    throw std::invalid_argument(fmt::format("'{}' is not a player: steady, idle or monkey", name));
}

// False means that neither the playtest nor the host knows the option. A bad value throws instead.
bool Take(Options& options, std::string_view option, std::string_view value) {
    if (option == "--seed")
        options.host.game.seed = ParseNumber<std::uint64_t>(option, value, 0, UINT64_MAX);
    else if (option == "--fps")
        options.fps = ParseNumber(option, value, 1, 1000);
    else if (option == "--seconds")
        options.seconds = ParseNumber(option, value, 0.0, 1e7);
    else if (option == "--levels")
        options.levels = ParseNumber(option, value, 1, 1000);
    else if (option == "--player")
        options.player = ParsePlayer(value);
    else if (option == "--shots")
        options.shotsFolder = value;
    else
        return options.host.Take(option, value);
    return true;
}

}

Options Options::Parse(std::span<const char* const> arguments) {
    using namespace std::chrono;
    Options options;
    // Fixed defaults make runs repeatable without any options; `--seed` replaces this one.
    options.host.game.seed = 1;
    options.host.game.utcAtStart = sys_days(2026y / June / 1) + 12h;  // the date must not change a run

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view option = arguments[i];
        if (option == "--help") {
            options.host.asksForUsage = true;
            // Whatever follows is not read, so a mistake after "--help" goes unreported.
            return options;
        }
        if (option == "--render") {
            options.render = true;
            continue;
        }
        // This uses up the next argument, so flags without a value must be handled above. A
        // missing last value becomes an empty one.
        const std::string_view value = ++i < arguments.size() ? arguments[i] : "";
        if (!Take(options, option, value)) throw std::invalid_argument(fmt::format("unknown option '{}'", option));
        // Reached by options that take any text, such as "--shots"; a number or player that is
        // missing has already thrown in Take.
        if (value.empty()) throw std::invalid_argument(fmt::format("{} needs a value", option));
    }
    return options;
}

}
