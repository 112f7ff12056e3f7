#include "GameCore/Core/AnalyticsAndAdvertisement/VesmoroAnalytics.h"

#include "Engine/Engine.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/AdsSaveData.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"
#include "Orbenna/Orbenna.h"

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

using namespace Engine;
using Kestrune::Modules::SaveLoadSystem::SaveDataIds::ADS_DATA;
using OrbennaSpace::Orbenna;

bool VesmoroAnalytics::Active() { return Orbenna::initialized(); }

void VesmoroAnalytics::LoadSavedData() {
    const Ref<AdsSaveData> saved = _saveLoadSystem->GetData<AdsSaveData>(ADS_DATA);
    _currentLevel = std::max(saved->CurrentLevelIndex, START_LEVEL_INDEX);
    _startLevelInvoked = saved->StartLevelInvoked;
}

void VesmoroAnalytics::BindToCurrentLevel(Ref<Level::Chunks::ILevelDataProvider> levelDataProvider,
                                          Ref<Level::Road::IRoadProgression> roadProgression,
                                          Ref<Level::TireLauncher> tireLauncher, Ref<Level::TireRevive> tireRevive) {
    if (!std::exchange(_loggedLoadTime, true)) Orbenna::LogGameLoadTime();
    _levelDataProvider = levelDataProvider;
    _roadProgression = roadProgression;
    _tireLauncher = tireLauncher;
    _tireRevive = tireRevive;
}

void VesmoroAnalytics::InvokeCustomEvent(std::string_view eventName, std::string_view context) {
    Orbenna::SendEvent(eventName, context);
}

}
