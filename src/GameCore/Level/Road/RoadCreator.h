#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Event.h"
#include "GameCore/Forward.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/RoadChunks/LevelChunksData.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"

namespace Tolvane2::Level::Road {

class IRoadCreator {
public:
    virtual Engine::Ref<Chunks::LevelChunksData> LevelData() const = 0;
    /// By group index, the finish piece's group last. Those before the start group stay empty.
    virtual const std::map<int, Engine::Ref<RoadChunkGroup>>& AllChunkGroups() const = 0;

protected:
    ~IRoadCreator() = default;
};

/// Lays the level's pieces end to end, from its own object on, and fits them with enter points and checkpoints. The
/// start group and the next are built at once; the other pieces follow in road order, one a frame at most.
class RoadCreator final : public Engine::Component, public IRoadCreator {
    using ISaveLoadSystem = Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem;

public:
    Engine::Event<Chunks::RoadChunk&> CreatedNewAsyncChunk;

    void Construct(Engine::Ref<Chunks::LevelChunksData> levelData, Engine::Ref<ISaveLoadSystem> saveLoadSystem,
                   Engine::Ref<PickUps::IPickUpCreator> pickUpCreator,
                   Engine::Ref<VFX::IInstancedParticlesPlayer> instancedParticlesPlayer,
                   Engine::Ref<Obstacles::IObstaclesCreator> obstaclesCreator);

    /// Once for each scene. The pieces whose indexes are in `excludeShieldsIndexes` offer no shield.
    void CreateRoad(int startChunkGroupIndex, const std::vector<int>& excludeShieldsIndexes);

    Engine::Ref<Chunks::LevelChunksData> LevelData() const override { return _levelData; }
    const std::map<int, Engine::Ref<RoadChunkGroup>>& AllChunkGroups() const override { return _allCreatedChunkGroups; }
    int StartChunkGroupIndex() const { return _startChunkGroupIndex; }
    /// By chunk index.
    const std::map<int, Engine::Ref<Chunks::RoadChunk>>& AllChunks() const { return _allChunks; }
    std::span<const Engine::Ref<Chunks::ChunkSavePoint>> AllSavePoints() const { return _allSavePoints; }
    std::span<const Engine::Ref<Chunks::ChunkEnterPoint>> AllEnterPoints() const { return _allEnterPoints; }

private:
    /// A piece's place in the level.
    struct Slot {
        int chunkIndex;
        int groupIndex;
        Chunks::ChunkSavePointType savePoint;
    };

    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    void CreateChunk(Engine::Ref<Chunks::RoadChunk> prefab, int groupIndex, Chunks::ChunkSavePointType savePoint);
    void CreateChunkInBackground(Engine::Ref<Chunks::RoadChunk> prefab, Slot slot);
    void OnBackgroundChunkCompleted(Slot slot);
    void Place(Chunks::RoadChunk& chunk, Slot slot);
    void Join(Chunks::RoadChunk& chunk, Slot slot);
    void AddEnterPoint(Chunks::RoadChunk& chunk);
    void AddSavePoint(Chunks::RoadChunk& chunk, Chunks::ChunkSavePointType type);

    Engine::Ref<Chunks::LevelChunksData> _levelData;
    Engine::Ref<Chunks::ChunkSavePoint> _savePointPrefab;
    Engine::Ref<Chunks::ChunkEnterPoint> _enterPointPrefab;

    int _startChunkGroupIndex = 0;
    int _asyncCreatedChunksCount = 0;
    int _nextChunkIndex = 0;
    std::vector<int> _excludeShieldsIndexes;
    std::map<int, Engine::Ref<Chunks::RoadChunk>> _allChunks;
    std::vector<std::unique_ptr<RoadChunkGroup>> _ownedGroups;
    std::map<int, Engine::Ref<RoadChunkGroup>> _allCreatedChunkGroups;
    std::vector<Engine::Ref<Chunks::ChunkSavePoint>> _allSavePoints;
    std::vector<Engine::Ref<Chunks::ChunkEnterPoint>> _allEnterPoints;
    std::map<int, std::shared_ptr<Engine::BackgroundInstantiation>> _activeAsyncInstantiateOperations;

    Engine::Ref<ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<PickUps::IPickUpCreator> _pickUpCreator;
    Engine::Ref<VFX::IInstancedParticlesPlayer> _instancedParticlesPlayer;
    Engine::Ref<Obstacles::IObstaclesCreator> _obstaclesCreator;
};

}
