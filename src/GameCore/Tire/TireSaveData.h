#pragma once

#include "Engine/Data/Fields.h"
#include "GameModules/Core/SaveSystem/RootSaveData.h"

namespace Tolvane2::Tires {

/// The record "TireData".
struct TireSaveData final : Kestrune::Modules::SaveLoadSystem::RootSaveData {
    int LifeLevel = 0;
    int MassLevel = 0;
    int MoneyLevel = 0;
    int AdditionalLifeLevels = 0;  // added to `LifeLevel`; negative once a finish has taken bought levels away
    int LaunchesCount = 0;
    float MaxNormalizedChunkProgress = 0;  // the best run within the current chunk group, 0 to 1
    int FullDeathsCount = 0;

    void Describe(Engine::Fields& field) override {
        field("LifeLevel", LifeLevel);
        field("MassLevel", MassLevel);
        field("MoneyLevel", MoneyLevel);
        field("AdditionalLifeLevels", AdditionalLifeLevels);
        field("LaunchesCount", LaunchesCount);
        field("MaxNormalizedChunkProgress", MaxNormalizedChunkProgress);
        field("FullDeathsCount", FullDeathsCount);
    }
};

}
