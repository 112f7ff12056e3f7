#pragma once

#include <deque>
#include <optional>

#include "Engine/Math/Random.h"
#include "playtest/Finger.h"
#include "playtest/GameView.h"

namespace Tolvane2::Playtest {

/// Steers by the horizontal scheme: along the road, and towards the coins, obstacles and riders that lie in reach. It
/// looks ten times a second whatever the frame rate, and its hand follows a fifth of a second later.
class Driver {
public:
    explicit Driver(std::uint64_t seed) : _random(seed) {}

    /// In every frame in which the tire rolls. `now` is in virtual seconds.
    void Steer(const GameView& game, Finger& finger, double now);
    /// Forgets the run.
    void Reset();

private:
    struct Move {
        double dueAt;
        float outwards;  // from the middle of the screen, -1 at the left edge to 1 at the right
    };

    float Decide(const GameView& game);

    Engine::RandomGenerator _random;
    std::deque<Move> _moves;
    std::optional<double> _nextLookAt;
    Engine::Vector3 _lastHeading{};
};

}
