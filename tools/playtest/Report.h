#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Render/Graphics.h"

namespace Tolvane2::Playtest {

/// What happened in a session, and what it cost. Only the costs differ between two runs of the same seed.
struct Report {
    std::int64_t frames = 0;
    double gameSeconds = 0;
    int launches = 0;
    int checkpoints = 0;
    int deaths = 0;  // those that ended a run
    int revives = 0;
    int levelsFinished = 0;
    int obstaclesHit = 0;
    int ridersHit = 0;
    int coins = 0;  // in the purse at the end
    int exceptions = 0;
    std::uint64_t stateHash = 0;  // over the tire's place and the coins of every frame

    std::vector<float> rollingFrameMs;  // processor time without drawing
    int allocatingRollingFrames = 0;
    float sceneLoadMsMax = 0;
    std::optional<Engine::DrawCounts> drawCountsMax;

    /// One line, with the process's peak memory added.
    std::string ToJson() const;
};

}
