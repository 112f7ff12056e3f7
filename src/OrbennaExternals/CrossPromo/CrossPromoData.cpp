/*
 * Maps the settings, games and attributions to named fields, and keeps the attributions in one
 * JSON file whose path must be set by Initialize before LoadData or SaveData uses it.
 */
#include "OrbennaExternals/CrossPromo/CrossPromoData.h"

#include "Engine/Core/World.h"
#include "OrbennaExternals/Offers/OfferSaveFile.h"

namespace Kestrune::OrbennaExternals::CrossPromo {

using namespace Engine;

void CrossPromoData::Describe(Fields& field) {
    field("enabled", enabled);
    field("showCloseButtonAfterTime", showCloseButtonAfterTime);
    field("showAfterLevel", showAfterLevel);
    field("delayBetweenShows", delayBetweenShows);
    field("showAfterGameStart", showAfterGameStart);
    field("delayAfterStart", delayAfterStart);
    field("delayBeforeShow", delayBeforeShow);
    field("controlByLevel", controlByLevel);
    field("showLevelStep", showLevelStep);
    field("reward", reward);
    field("windowedEnabled", windowedEnabled);
    field("showWindowedAfterLevel", showWindowedAfterLevel);
}

// PromotedUrl is left out because it is not stored: the manager builds it from androidPromotedUrl
// at each start.
void CrossPromoItem::Describe(Fields& field) {
    field("packageName", packageName);
    field("title", title);
    field("description", description);
    field("creativeName", creativeName);
    field("androidPromotedUrl", androidPromotedUrl);
    field("iosPromotedUrl", iosPromotedUrl);
}

void CrossPromoAttribution::Describe(Fields& field) {
    field("packageName", packageName);
    field("clicked", clicked);
    field("rewardReceived", rewardReceived);
}

void CrossPromoSaveLoadSystem::Initialize() {
    World::Get<CrossPromoSaveLoadSystem>().crossPromotionSaveDataPath =
        World::Settings().dataFolder / "CrossPromoSaveData.json";
}

// The manager ends its start-up on an empty result, so a save file that cannot be used is not
// replaced by a fresh one.
std::optional<CrossPromoSaveData> CrossPromoSaveLoadSystem::LoadData() {
    return OfferSaveFile::Load<CrossPromoSaveData>(World::Get<CrossPromoSaveLoadSystem>().crossPromotionSaveDataPath,
                                                   "CrossPromotion save file was invalid!");
}

// Writes the whole record, so the caller passes its complete list of attributions and not just the
// changed one.
void CrossPromoSaveLoadSystem::SaveData(const CrossPromoSaveData& data) {
    OfferSaveFile::Write(World::Get<CrossPromoSaveLoadSystem>().crossPromotionSaveDataPath, data);
}

}
