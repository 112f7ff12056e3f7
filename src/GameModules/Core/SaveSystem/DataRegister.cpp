/*
 * Lists the records that the save system works with, each a default object under its id. Loading
 * and clearing everything walk this list, so `Load` does not read the file of a record that is
 * missing from it. Records come back in the order added here.
 */
#include "GameModules/Core/SaveSystem/DataRegister.h"

#include "GameCore/Core/AnalyticsAndAdvertisement/AdsSaveData.h"
#include "GameCore/Level/RoadSaveData.h"
#include "GameCore/Tire/TireSaveData.h"
#include "GameModules/Core/SaveSystem/FrameworkSaveData.h"
#include "GameModules/Gameplay/GameResourcesService/ResourcesSaveData.h"

namespace Kestrune::Modules::SaveLoadSystem {

// Ids must differ: a second record under the same id would share the first one's file and take its
// place in the provider.
std::vector<SaveEntry> DataRegister::RegisterData() const {
    std::vector<SaveEntry> entries;
    Add<Data::SettingsSaveData>(entries, SaveDataIds::SETTINGS);
    Add<Data::AdaptivePerformanceSaveData>(entries, SaveDataIds::ADAPTIVE_PERFORMANCE);
    Add<GameResources::ResourcesSaveData>(entries, SaveDataIds::RESOURCES);
    Add<Data::LevelsSaveData>(entries, SaveDataIds::LEVELS);
    Add<Tolvane2::Level::RoadSaveData>(entries, SaveDataIds::ROAD_DATA);
    Add<Tolvane2::Tires::TireSaveData>(entries, SaveDataIds::TIRE_DATA);
    Add<Tolvane2::Core::AnalyticsAndAdvertisement::AdsSaveData>(entries, SaveDataIds::ADS_DATA);
    return entries;
}

}
