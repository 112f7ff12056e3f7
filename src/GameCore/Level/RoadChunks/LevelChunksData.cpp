/*
 * Names the fields of the level assets and works out where each group begins in the numbering that
 * runs through the whole level.
 */
#include "GameCore/Level/RoadChunks/LevelChunksData.h"

#include "Engine/Engine.h"
#include "GameCore/Level/RoadChunks/LevelEnvironmentData.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"

using namespace Engine;

namespace Tolvane2::Level::Chunks {

void ChunkData::Describe(Fields& field) {
    field("_chunkPrefab", _chunkPrefab);
    field("_saveType", _saveType);
}

void ChunkGroupData::Describe(Fields& field) {
    field("_totalLenght", _totalLenght);
    field("_giftResource", _giftResource);
    field("_giftResourcesAmount", _giftResourcesAmount);
    field("_chunks", _chunks);
}

void LevelChunksData::Describe(Fields& field) {
    field("_environmentData", _environmentData);
    field("_allChunkGroups", _allChunkGroups);
    field("_finishChunk", _finishChunk);
    field("_allChunksInRow", _allChunksInRow);
}

int LevelChunksData::GetStartChunkIndexOfGroup(int groupIndex) const {
    int index = 0;
    // Adds up the groups before the given one: groups of 3, 4 and 5 pieces start at 0, 3 and 7.
    // The limit makes every index past the last group give 12, and a negative one gives 0.
    for (int group = 0; group < std::min(groupIndex, GroupsCount()); ++group)
        index += _allChunkGroups[group].ChunksCount();
    return index;
}

}
