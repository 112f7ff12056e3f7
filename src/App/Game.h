#pragma once

#include <filesystem>

#include "Engine/Core/World.h"

namespace Tolvane2::App {

struct GameOptions {
    /// Holds saves and cache alike. Empty: the user's own data and cache folders.
    std::filesystem::path dataFolder{};
    /// Laid over config/app.json.
    std::filesystem::path configFile{};
    std::uint64_t seed = 0;
    std::chrono::system_clock::time_point utcAtStart = std::chrono::system_clock::now();
};

/// The whole application without a host: a world with every type registered and the build settings read. The window,
/// the headless player and the tests each add their side of the platform, then start it and run its frames.
class Game {
public:
    explicit Game(const GameOptions& options);

    /// Runs the start-up hooks around the loading of the boot scene.
    void Start();
    void RunFrame(double realSeconds) { _world.RunFrame(realSeconds); }

    /// Where assets/ and config/ are.
    static std::filesystem::path ProjectFolder();

private:
    Engine::World _world;
};

}
