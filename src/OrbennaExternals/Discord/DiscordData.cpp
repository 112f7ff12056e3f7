/*
 * Maps the community offer's settings and the player's progress to named fields, and keeps the
 * progress in a JSON file of the data folder. The path lives in one shared object that
 * `Initialize` fills, so that call must come before the first load or save.
 */
#include "OrbennaExternals/Discord/DiscordData.h"

#include "Engine/Core/World.h"
#include "OrbennaExternals/Offers/OfferSaveFile.h"

namespace Kestrune::OrbennaExternals::Discord {

using namespace Engine;

void DiscordData::Describe(Fields& field) {
    field("enabled", enabled);
    field("showCloseButtonAfterTime", showCloseButtonAfterTime);
    field("showAfterLevel", showAfterLevel);
    field("delayBetweenShows", delayBetweenShows);
    field("showAfterGameStart", showAfterGameStart);
    field("delayAfterStart", delayAfterStart);
    field("delayBeforeShow", delayBeforeShow);
    field("discordUrl", discordUrl);
    field("reward", reward);
}

void DiscordSaveData::Describe(Fields& field) {
    field("clicked", clicked);
    field("rewardReceived", rewardReceived);
}

void DiscrodSaveLoadSystem::Initialize() {
    World::Get<DiscrodSaveLoadSystem>().discordSaveDataPath = World::Settings().dataFolder / "DiscordSaveData.json";
}

// With no file yet, the result is a fresh record with both flags false, so a first run counts as
// not joined and not paid.
std::optional<DiscordSaveData> DiscrodSaveLoadSystem::LoadData() {
    return OfferSaveFile::Load<DiscordSaveData>(World::Get<DiscrodSaveLoadSystem>().discordSaveDataPath,
                                                "Discord save file was invalid!");
}

void DiscrodSaveLoadSystem::SaveData(const DiscordSaveData& data) {
    OfferSaveFile::Write(World::Get<DiscrodSaveLoadSystem>().discordSaveDataPath, data);
}

}
