#pragma once

#include "Engine/Data/Fields.h"
#include "GameModules/Core/SaveSystem/RootSaveData.h"

namespace Tolvane2::Level {

/// An item of a road piece: the piece's index through the whole level, and the item's place in the piece.
struct ChunkSubIndex {
    int ChunkIndex = 0;
    int ItemIndex = 0;

    bool operator==(const ChunkSubIndex&) const = default;

    void Describe(Engine::Fields& field) {
        field("ChunkIndex", ChunkIndex);
        field("ItemIndex", ItemIndex);
    }
};

/// The record "RoadData": the progress within the current level. Only the finish clears it.
struct RoadSaveData final : Kestrune::Modules::SaveLoadSystem::RootSaveData {
    int StartChunkGroupIndex = 0;
    std::vector<int> PickedShieldsChunkIndex;
    std::vector<ChunkSubIndex> DestroyedCreaturesIndexes;

    bool HasDestroyedCreature(int chunkIndex, int creatureIndex) const {
        return std::ranges::count(DestroyedCreaturesIndexes, ChunkSubIndex{chunkIndex, creatureIndex}) > 0;
    }

    void Describe(Engine::Fields& field) override {
        field("StartChunkGroupIndex", StartChunkGroupIndex);
        field("PickedShieldsChunkIndex", PickedShieldsChunkIndex);
        field("DestroyedCreaturesIndexes", DestroyedCreaturesIndexes);
    }
};

}
