#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level::Chunks {

class LevelChunksData;

class ILevelDataProvider {
public:
    virtual Engine::Ref<LevelChunksData> CurrentLevelData() const = 0;
    /// How many levels have been finished; it keeps counting when the list of levels loops.
    virtual int LevelIndex() const = 0;
    virtual bool IsFirstLevel() const = 0;

protected:
    ~ILevelDataProvider() = default;
};

/// Holds the list of levels, and the choice among them for the life of the game scene.
class LevelDataProvider final : public Engine::Component, public ILevelDataProvider {
    using ISaveLoadSystem = Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem;

public:
    void Construct(Engine::Ref<ISaveLoadSystem> saveLoadSystem) { _saveLoadSystem = saveLoadSystem; }

    /// Chooses by the saved level index. Throws `DataError` when there are no levels.
    void LoadCurrentLevelData();
    /// The level index stays.
    void SetCustomCurrentLevel(Engine::Ref<LevelChunksData> level) { _currentLevel = level; }

    Engine::Ref<LevelChunksData> CurrentLevelData() const override { return _currentLevel; }
    int LevelIndex() const override { return _levelIndex; }
    bool IsFirstLevel() const override { return _levelIndex == 0; }

private:
    void Describe(Engine::Fields& field) override;

    std::vector<Engine::Ref<LevelChunksData>> _allLevels;
    int _levelIndex = 0;
    Engine::Ref<ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<LevelChunksData> _currentLevel;
};

}
