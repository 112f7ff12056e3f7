#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Core/Object.h"

namespace Kestrune::OrbennaExternals::Discord {

/// The community offer's settings, as the remote configuration delivers them.
struct DiscordData {
    bool enabled = false;
    float showCloseButtonAfterTime = 0;  // real seconds
    int showAfterLevel = 0;              // the game counts launches
    float delayBetweenShows = 0;         // game seconds
    bool showAfterGameStart = false;
    float delayAfterStart = 0;  // the game time of the first show
    float delayBeforeShow = 0;  // seconds
    std::string discordUrl;
    int reward = 0;  // coins

    void Describe(Engine::Fields& field);
};

struct DiscordSaveData {
    bool clicked = false;
    bool rewardReceived = false;

    void Describe(Engine::Fields& field);
};

class DiscrodSaveLoadSystem final : public Engine::Object {
public:
    static void Initialize();
    /// A new record when there is no file; none when the file cannot be used.
    static std::optional<DiscordSaveData> LoadData();
    static void SaveData(const DiscordSaveData& data);

private:
    std::filesystem::path discordSaveDataPath;
};

}
