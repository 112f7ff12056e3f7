/*
 * Writes the report as one JSON object. ToJson turns each figure into a "key":value text and joins
 * them, working out percentiles, the share of allocating frames and the peak memory on the way.
 */
#include "playtest/Report.h"

#include <fmt/format.h>
#include <sys/resource.h>

namespace Tolvane2::Playtest {
namespace {

// Takes a copy because nth_element reorders it. The place is rounded down: for 200 values and 99
// percent, 199 * 99 / 100 gives index 197 of the sorted order. No values give 0.
float Percentile(std::vector<float> values, std::size_t percent) {
    if (values.empty()) return 0;
    const auto place = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) * percent / 100);
    std::ranges::nth_element(values, place);
    return *place;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}

std::string Report::ToJson() const {
    std::vector<std::string> members;
    // Nothing is escaped, so keys and values must be plain; a value that needs quotes brings them
    // in its format.
    const auto add = [&members](std::string_view key, const auto& value, std::string_view format = "{}") {
        members.push_back(fmt::format(R"("{}":{})", key, fmt::format(fmt::runtime(format), value)));
    };
    add("frames", frames);
    add("game_seconds", gameSeconds, "{:.2f}");
    add("launches", launches);
    add("checkpoints", checkpoints);
    add("deaths", deaths);
    add("revives", revives);
    add("levels_finished", levelsFinished);
    add("obstacles_hit", obstaclesHit);
    add("riders_hit", ridersHit);
    add("coins", coins);
    add("exceptions", exceptions);
    // Quoted, since many JSON readers keep numbers as doubles, which are exact only up to 2^53.
    add("state_hash", stateHash, R"("{:016x}")");
    add("update_ms_p50", Percentile(rollingFrameMs, 50), "{:.3f}");
    add("update_ms_p99", Percentile(rollingFrameMs, 99), "{:.3f}");
    // At least 1, so a session that never rolled reports a share of 0 instead of dividing by zero.
    const double rollingFrames = std::max<double>(static_cast<double>(rollingFrameMs.size()), 1);
    add("allocating_frames_share", allocatingRollingFrames / rollingFrames, "{:.4f}");
    add("scene_load_ms_max", sceneLoadMsMax, "{:.1f}");
    add("peak_rss_mb", PeakMegabytes(), "{:.1f}");
    // These two keys are left out when there are no draw counts.
    if (drawCountsMax) {
        add("draw_calls_max", drawCountsMax->drawCalls);
        add("triangles_max", drawCountsMax->triangles);
    }
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

}
