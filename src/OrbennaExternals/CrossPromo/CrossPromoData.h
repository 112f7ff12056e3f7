#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Data/Assets.h"

namespace Kestrune::OrbennaExternals::CrossPromo {

/// The cross-promotion's settings, as the remote configuration delivers them. Levels are those that the SDK saves.
struct CrossPromoData {
    bool enabled = false;
    float showCloseButtonAfterTime = 0;  // real seconds
    int showAfterLevel = 0;
    float delayBetweenShows = 0;  // game seconds
    bool showAfterGameStart = false;
    float delayAfterStart = 0;    // game seconds
    float delayBeforeShow = 0;    // real seconds
    bool controlByLevel = false;  // `showLevelStep` in place of `delayBetweenShows`
    int showLevelStep = 0;
    int reward = 0;  // coins
    bool windowedEnabled = false;
    int showWindowedAfterLevel = 0;

    void Describe(Engine::Fields& field);
};

/// One promoted game.
struct CrossPromoItem {
    std::string packageName;
    std::string title;
    std::string description;
    std::string creativeName;        // the stem of its icon, logo and video
    std::string androidPromotedUrl;  // with a query
    std::string iosPromotedUrl;
    std::string PromotedUrl;  // with the attribution; built at start

    void Describe(Engine::Fields& field);
};

class CrossPromoItemsDatabase final : public Engine::DataAsset {
public:
    std::vector<CrossPromoItem> items;  // the first is offered first

private:
    void Describe(Engine::Fields& field) override { field("items", items); }
};

/// A game that is not offered again from the next start on.
struct CrossPromoAttribution {
    std::string packageName;
    bool clicked = false;
    bool rewardReceived = false;

    void Describe(Engine::Fields& field);
};

struct CrossPromoSaveData {
    std::vector<CrossPromoAttribution> attributions;

    void Describe(Engine::Fields& field) { field("attributions", attributions); }
};

class CrossPromoSaveLoadSystem final : public Engine::Object {
public:
    static void Initialize();
    /// A new record when there is no file; none when the file cannot be used.
    static std::optional<CrossPromoSaveData> LoadData();
    static void SaveData(const CrossPromoSaveData& data);

private:
    std::filesystem::path crossPromotionSaveDataPath;
};

}
