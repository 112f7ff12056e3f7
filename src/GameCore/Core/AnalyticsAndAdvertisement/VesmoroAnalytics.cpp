/*
 * Keeps a running level number and a flag for an open attempt, and reports starts, completions and
 * failures to the SDK. BindToCurrentLevel subscribes the three handlers; a handler builds its
 * context, sends the event if the SDK is ready, logs it, changes the state and saves it.
 * LoadSavedData has to run before the first event, or the count would begin again at 1 and be
 * saved over the stored one.
 */
#include "GameCore/Core/AnalyticsAndAdvertisement/VesmoroAnalytics.h"

#include "Engine/Engine.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/AdsSaveData.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/LevelDataProvider.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Level/TireRevive.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"
#include "Orbenna/Orbenna.h"

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

using namespace Engine;
using Kestrune::Modules::SaveLoadSystem::SaveDataIds::ADS_DATA;
using OrbennaSpace::Orbenna;

bool VesmoroAnalytics::Active() { return Orbenna::initialized(); }

void VesmoroAnalytics::LoadSavedData() {
    const Ref<AdsSaveData> saved = _saveLoadSystem->GetData<AdsSaveData>(ADS_DATA);
    // A stored index below 1, such as 0, is raised to 1.
    _currentLevel = std::max(saved->CurrentLevelIndex, START_LEVEL_INDEX);
    _startLevelInvoked = saved->StartLevelInvoked;
}

void VesmoroAnalytics::BindToCurrentLevel(Ref<Level::Chunks::ILevelDataProvider> levelDataProvider,
                                          Ref<Level::Road::IRoadProgression> roadProgression,
                                          Ref<Level::TireLauncher> tireLauncher, Ref<Level::TireRevive> tireRevive) {
    // std::exchange returns the old flag, so only the first binding of this component logs the
    // load time, however many levels follow.
    if (!std::exchange(_loggedLoadTime, true)) Orbenna::LogGameLoadTime();
    _levelDataProvider = levelDataProvider;
    _roadProgression = roadProgression;
    _tireLauncher = tireLauncher;
    _tireRevive = tireRevive;
    _roadProgression->ChunkGroupChanged.Add(this, &VesmoroAnalytics::OnLevelCompleted);
    _tireLauncher->TireLaunched.Add(this, &VesmoroAnalytics::OnLevelStarted);
    _tireRevive->ReviveFailed.Add(this, &VesmoroAnalytics::OnLevelFailed);
}

void VesmoroAnalytics::OnLevelStarted() {
    // Further launches in the same attempt are not reported. The flag is saved too, so a restart
    // of the game in mid-attempt does not send a second start.
    if (_startLevelInvoked) return;
    const std::string context = GetCurrentContext(false);
    if (Active()) Orbenna::LevelStart(_currentLevel, context);
    Log::Info(R"(<color="cyan"><b>Level Started. Level {}. Context: {}</b></color>)", _currentLevel, context);
    _startLevelInvoked = true;
    Save();
}

void VesmoroAnalytics::OnLevelCompleted() {
    const std::string context = GetCurrentContext(true);
    if (Active()) Orbenna::LevelComplete(_currentLevel, context);
    Log::Info(R"(<color="green"><b>Level Completed. Level {}. Context: {}</b></color>)", _currentLevel, context);
    _startLevelInvoked = false;
    // Moved on only after the event and the log, which must still carry the number of the
    // completed level.
    _currentLevel = SaturatingAdd(_currentLevel, 1);
    Save();
}

void VesmoroAnalytics::OnLevelFailed() {
    // A failure counts only after a reported start. The level number stays, so the next launch
    // starts the same level again.
    if (!_startLevelInvoked) return;
    const std::string context = GetCurrentContext(false);
    if (Active()) Orbenna::LevelFail(_currentLevel, context);
    Log::Info(R"(<color="red"><b>Level FAILED. Level {}. Context: {}</b></color>)", _currentLevel, context);
    _startLevelInvoked = false;
    Save();
}

// With level index 0 and group index 2, a start or a failure gives "global_level_1 chunk_index_3".
// When that group is completed the index already reads 3, which again gives chunk_index_3.
std::string VesmoroAnalytics::GetCurrentContext(bool isCompleted) const {
    // Both count from 1. At a completion the current group is already the next one.
    const int group = _roadProgression->CurrentChunkGroup()->GroupIndex() + (isCompleted ? 0 : 1);
    return fmt::format("global_level_{} chunk_index_{}", SaturatingAdd(_levelDataProvider->LevelIndex(), 1), group);
}

void VesmoroAnalytics::Save() {
    const Ref<AdsSaveData> saved = _saveLoadSystem->GetData<AdsSaveData>(ADS_DATA);
    saved->StartLevelInvoked = _startLevelInvoked;
    saved->CurrentLevelIndex = _currentLevel;
    _saveLoadSystem->Save<AdsSaveData>(ADS_DATA);
}

void VesmoroAnalytics::InvokeCustomEvent(std::string_view eventName, std::string_view context) {
    Orbenna::SendEvent(eventName, context);
}

}
