#pragma once

#include <filesystem>
#include <string>

#include "playtest/GameView.h"

namespace Tolvane2::Playtest {

/// Saves a PNG of each new screen once it has settled, and every five seconds of a run or a cutscene. A screen is known
/// by the buttons that can be pressed on it.
class Photographer {
public:
    explicit Photographer(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// After every frame. `now` is in virtual seconds.
    void Watch(const GameView& game, double now);

private:
    void Shoot(std::string_view subject, double now);

    std::filesystem::path _folder;
    std::string _seenScreen;
    std::string _shotScreen;
    double _nextLookAt = 0;
    double _lastShotAt = 0;
};

}
