#pragma once

#include "Engine/Data/Fields.h"
#include "GameModules/Core/SaveSystem/RootSaveData.h"

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

/// The record "AdsData".
struct AdsSaveData final : Kestrune::Modules::SaveLoadSystem::RootSaveData {
    int CurrentLevelIndex = 0;       // analytics counts each chunk group as a level, from 1
    bool StartLevelInvoked = false;  // a start was reported, and neither its completion nor its failure yet

    void Describe(Engine::Fields& field) override {
        field("CurrentLevelIndex", CurrentLevelIndex);
        field("StartLevelInvoked", StartLevelInvoked);
    }
};

}
