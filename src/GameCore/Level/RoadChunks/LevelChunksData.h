#pragma once

#include <span>
#include <vector>

#include "Engine/Data/Assets.h"
#include "GameModules/Gameplay/GameResourcesService/ResourceType.h"

namespace Tolvane2::Level::Chunks {

class LevelEnvironmentData;
class RoadChunk;

/// At which end of a piece a checkpoint stands.
enum class ChunkSavePointType { None = 0, OnStart = 1, OnEnd = 2 };

/// A piece's template with the place of its checkpoint.
class ChunkData {
public:
    Engine::Ref<RoadChunk> ChunkPrefab() const { return _chunkPrefab; }
    ChunkSavePointType SaveType() const { return _saveType; }

    void Describe(Engine::Fields& field);

private:
    Engine::Ref<RoadChunk> _chunkPrefab;
    ChunkSavePointType _saveType = ChunkSavePointType::None;
};

/// One leg of a level: the templates of its pieces in road order, and the gift for completing it.
class ChunkGroupData {
    using ResourceType = Kestrune::Modules::GameResources::ResourceType;

public:
    std::span<const Engine::Ref<RoadChunk>> AllChunks() const { return _chunks; }
    int ChunksCount() const { return static_cast<int>(_chunks.size()); }
    ResourceType GiftResource() const { return _giftResource; }
    int GiftResourcesAmount() const { return _giftResourcesAmount; }
    Engine::Ref<RoadChunk> operator[](int position) const { return _chunks.at(static_cast<std::size_t>(position)); }

    void Describe(Engine::Fields& field);

private:
    float _totalLenght = 0;  // an author's note: the game measures the road that it has built
    ResourceType _giftResource = ResourceType::Coins;
    int _giftResourcesAmount = 0;
    std::vector<Engine::Ref<RoadChunk>> _chunks;
};

/// A level: groups of road pieces, a finish piece and an environment. Pieces are numbered through all the groups in
/// order, the finish last, so that a saved index names the same piece wherever a run starts.
class LevelChunksData final : public Engine::DataAsset {
public:
    int GroupsCount() const { return static_cast<int>(_allChunkGroups.size()); }
    const std::vector<ChunkGroupData>& AllChunkGroups() const { return _allChunkGroups; }
    Engine::Ref<RoadChunk> FinishChunk() const { return _finishChunk; }
    Engine::Ref<LevelEnvironmentData> EnvironmentData() const { return _environmentData; }
    std::span<const Engine::Ref<RoadChunk>> AllChunkPrefabsInRow() const { return _allChunksInRow; }
    int AllChunksCount() const { return static_cast<int>(_allChunksInRow.size()); }

    /// Beyond the last group it is the index of the finish piece.
    int GetStartChunkIndexOfGroup(int groupIndex) const;

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<LevelEnvironmentData> _environmentData;
    std::vector<ChunkGroupData> _allChunkGroups;
    Engine::Ref<RoadChunk> _finishChunk;
    std::vector<Engine::Ref<RoadChunk>> _allChunksInRow;
};

}
