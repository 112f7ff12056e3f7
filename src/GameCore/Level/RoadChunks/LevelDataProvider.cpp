/*
 * Picks the current level from the saved level index, going round the list when the index outgrows
 * it.
 */
#include "GameCore/Level/RoadChunks/LevelDataProvider.h"

#include "Engine/Engine.h"
#include "GameCore/Level/RoadChunks/LevelChunksData.h"
#include "GameModules/Core/SaveSystem/FrameworkSaveData.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"

using namespace Engine;
using namespace Kestrune::Modules::SaveLoadSystem;

namespace Tolvane2::Level::Chunks {

void LevelDataProvider::Describe(Fields& field) { field("_allLevels", _allLevels); }

void LevelDataProvider::LoadCurrentLevelData() {
    if (_allLevels.empty()) throw DataError("'" + GetSceneObject().Path() + "' has no levels in _allLevels");
    // A negative index would turn into a huge number in the unsigned cast below.
    _levelIndex = std::max(_saveLoadSystem->GetData<Data::LevelsSaveData>(SaveDataIds::LEVELS)->LevelIndex, 0);
    // With 5 levels, index 7 picks the level at 2, while _levelIndex stays 7.
    _currentLevel = _allLevels[static_cast<std::size_t>(_levelIndex) % _allLevels.size()];
}

}
