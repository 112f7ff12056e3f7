/*
 * Reads the start group from the save data and writes it back whenever a checkpoint reports the
 * player. Checkpoints come from RoadCreator, both those already standing and those announced
 * later.
 */
#include "GameCore/Level/Road/RoadLoader.h"

#include "Engine/Engine.h"
#include "GameCore/Level/Road/RoadCreator.h"
#include "GameCore/Level/RoadChunks/ChunkSavePoint.h"
#include "GameCore/Level/RoadSaveData.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"

using namespace Engine;
using namespace Kestrune::Modules::SaveLoadSystem;
using namespace Tolvane2::Level::Chunks;

namespace Tolvane2::Level::Road {

void RoadLoader::Construct(Ref<RoadCreator> roadCreator, Ref<ISaveLoadSystem> saveLoadSystem) {
    _roadCreator = roadCreator;
    _saveLoadSystem = saveLoadSystem;
}

int RoadLoader::LoadStartChunkGroupIndex(int totalGroupsCount) const {
    const int saved = _saveLoadSystem->GetData<RoadSaveData>(SaveDataIds::ROAD_DATA)->StartChunkGroupIndex;
    // With 5 groups, a saved 7 becomes 4 and a saved -1 becomes 0. Without groups the upper bound
    // would be -1, hence the separate 0.
    return totalGroupsCount > 0 ? Clamp(saved, 0, totalGroupsCount - 1) : 0;
}

void RoadLoader::SubscribeToRoadSavePoints() {
    for (const Ref<ChunkSavePoint>& savePoint : _roadCreator->AllSavePoints()) Subscribe(savePoint);
    _roadCreator->CreatedNewAsyncChunk.Add(this, [this](RoadChunk& chunk) { Subscribe(chunk.PossibleSavePoint()); });
}

void RoadLoader::Subscribe(Ref<ChunkSavePoint> savePoint) {
    // Background pieces arrive here with or without a save point.
    if (savePoint) savePoint->PlayerDetected.Add(this, &RoadLoader::OnPlayerEnteredSavePoint);
}

void RoadLoader::OnPlayerEnteredSavePoint(ChunkSavePoint& savePoint) {
    const Ref<RoadChunk> chunk = savePoint.AssociatedChunk();
    if (!chunk) return;

    // A checkpoint at the end of group 2 saves 3, so the finished group is not played again.
    const int group = chunk->GroupIndex() + (savePoint.IsOnEnd() ? 1 : 0);
    _saveLoadSystem->GetData<RoadSaveData>(SaveDataIds::ROAD_DATA)->StartChunkGroupIndex = group;
    _saveLoadSystem->Save<RoadSaveData>(SaveDataIds::ROAD_DATA);
    PlayerReachedSavePoint.Raise(savePoint);
    Log::Info("Saved Chunk Index: {}", group);
}

}
