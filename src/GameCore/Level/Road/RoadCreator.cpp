/*
 * Turns the level's chunk data into a road by giving each piece a running index and building it
 * either at once or in the background. Both ways go through Place, which sets the piece against
 * the end of the one before, and then Join, which adds its triggers and enters it in the shared
 * maps. Background pieces depend on that entry: OnUpdate lets one activate only when its
 * predecessor is in _allChunks, so they finish in road order. CreatedNewAsyncChunk then announces
 * each of them to listeners.
 */
#include "GameCore/Level/Road/RoadCreator.h"

#include "Engine/Engine.h"
#include "GameCore/Level/RoadChunks/ChunkEnterPoint.h"
#include "GameCore/Level/RoadChunks/ChunkSavePoint.h"

using namespace Engine;
using namespace Tolvane2::Level::Chunks;

namespace Tolvane2::Level::Road {
namespace {

constexpr int GROUPS_BUILT_AT_ONCE = 2;

}

void RoadCreator::Describe(Fields& field) {
    field("_levelData", _levelData);
    field("_savePointPrefab", _savePointPrefab);
    field("_enterPointPrefab", _enterPointPrefab);
}

void RoadCreator::Construct(Ref<LevelChunksData> levelData, Ref<ISaveLoadSystem> saveLoadSystem,
                            Ref<PickUps::IPickUpCreator> pickUpCreator,
                            Ref<VFX::IInstancedParticlesPlayer> instancedParticlesPlayer,
                            Ref<Obstacles::IObstaclesCreator> obstaclesCreator) {
    _levelData = levelData;
    _saveLoadSystem = saveLoadSystem;
    _pickUpCreator = pickUpCreator;
    _instancedParticlesPlayer = instancedParticlesPlayer;
    _obstaclesCreator = obstaclesCreator;
}

void RoadCreator::CreateRoad(int startChunkGroupIndex, const std::vector<int>& excludeShieldsIndexes) {
    _excludeShieldsIndexes = excludeShieldsIndexes;
    _startChunkGroupIndex = startChunkGroupIndex;
    // Indexes count on from here, one for each CreateChunk call, so the calls below must follow
    // road order: Place looks for the predecessor at index - 1.
    _nextChunkIndex = _levelData->GetStartChunkIndexOfGroup(startChunkGroupIndex);

    const int finishGroup = _levelData->GroupsCount();
    // The last index, finishGroup, is the finish's own group. Every group exists before any piece
    // is made, because Join looks it up with at().
    for (int group = 0; group <= finishGroup; ++group)
        _allCreatedChunkGroups[group] = *_ownedGroups.emplace_back(std::make_unique<RoadChunkGroup>(group));

    for (int group = startChunkGroupIndex; group < finishGroup; ++group) {
        const ChunkGroupData& data = _levelData->AllChunkGroups().at(static_cast<std::size_t>(group));
        for (int i = 0; i < data.ChunksCount(); ++i) {
            // A checkpoint closes each group but the last. With 5 groups and a start of 0, the
            // final pieces of groups 0 to 3 get one.
            const bool endsLeg = i + 1 == data.ChunksCount() && group + 1 < finishGroup;
            CreateChunk(data[i], group, endsLeg ? ChunkSavePointType::OnEnd : ChunkSavePointType::None);
        }
    }
    CreateChunk(_levelData->FinishChunk(), finishGroup, ChunkSavePointType::None);
}

void RoadCreator::CreateChunk(Ref<RoadChunk> prefab, int groupIndex, ChunkSavePointType savePoint) {
    const Slot slot{_nextChunkIndex++, groupIndex, savePoint};
    // The finish is built along with the last group.
    const int builtWith = std::min(groupIndex, _levelData->GroupsCount() - 1);
    // With 5 groups and a start of 2, groups 2 and 3 are built here, while group 4 and the finish
    // (group 5, counted as 4) go to the background. With a start of 3 the finish is built at once
    // too.
    if (builtWith >= _startChunkGroupIndex + GROUPS_BUILT_AT_ONCE) return CreateChunkInBackground(prefab, slot);

    RoadChunk& chunk = *Instantiate(prefab, GetTransform());
    Place(chunk, slot);
    chunk.Activate();
    Join(chunk, slot);
}

void RoadCreator::CreateChunkInBackground(Ref<RoadChunk> prefab, Slot slot) {
    const auto operation = InstantiateInBackground(prefab->GetSceneObject(), GetTransform());
    // Held back until the predecessor stands, since Place needs its end point.
    operation->SetAllowSceneActivation(false);
    operation->Completed.Add(this, [this, slot] { OnBackgroundChunkCompleted(slot); });
    _activeAsyncInstantiateOperations[slot.chunkIndex] = operation;
}

void RoadCreator::OnUpdate() {
    // The map is emptied only when all its operations have completed, because
    // OnBackgroundChunkCompleted looks its own up there. Afterwards the count stays above the
    // empty map's size.
    if (_asyncCreatedChunksCount == std::ssize(_activeAsyncInstantiateOperations))
        _activeAsyncInstantiateOperations.clear();
    for (const auto& [chunkIndex, operation] : _activeAsyncInstantiateOperations)
        if (_allChunks.contains(chunkIndex - 1)) operation->SetAllowSceneActivation(true);
}

void RoadCreator::OnBackgroundChunkCompleted(Slot slot) {
    RoadChunk& chunk = *_activeAsyncInstantiateOperations.at(slot.chunkIndex)->Result()->GetComponent<RoadChunk>();
    Place(chunk, slot);
    Join(chunk, slot);
    ++_asyncCreatedChunksCount;
    // Raised after Join, so that listeners find the enter point and any save point already set on
    // the piece.
    CreatedNewAsyncChunk.Raise(chunk);
    Log::Info("Async Chunk Created! GroupIndex: {0}. ChunkIndex: {1}. Name: {2}. Time: {3:.16f}", slot.groupIndex,
              slot.chunkIndex, chunk.Name(), Time::GameTime());
}

void RoadCreator::Place(RoadChunk& chunk, Slot slot) {
    const auto previous = _allChunks.find(slot.chunkIndex - 1);
    const bool hasShield = std::ranges::count(_excludeShieldsIndexes, slot.chunkIndex) == 0;
    chunk.Construct(_pickUpCreator, _instancedParticlesPlayer, _obstaclesCreator, _saveLoadSystem);
    chunk.SetPositionBasedOn(previous == _allChunks.end() ? GetTransform()
                                                          : previous->second->EndPoint()->GetTransform());
    chunk.Initialize(slot.chunkIndex, slot.groupIndex, hasShield);
}

void RoadCreator::Join(RoadChunk& chunk, Slot slot) {
    AddEnterPoint(chunk);
    AddSavePoint(chunk, slot.savePoint);
    _allChunks[slot.chunkIndex] = chunk;
    _allCreatedChunkGroups.at(slot.groupIndex)->AddChunk(chunk);
}

void RoadCreator::AddEnterPoint(RoadChunk& chunk) {
    const ConnectionPoint& at = *chunk.StartPoint();
    const auto enterPoint = Instantiate(_enterPointPrefab, at.Position(), at.Rotation(), chunk.GetTransform());
    enterPoint->SetAssociatedChunk(chunk);
    chunk.SetEnterPoint(enterPoint);
    _allEnterPoints.push_back(enterPoint);
}

void RoadCreator::AddSavePoint(RoadChunk& chunk, ChunkSavePointType type) {
    if (type == ChunkSavePointType::None) return;
    const bool isOnEnd = type == ChunkSavePointType::OnEnd;
    const ConnectionPoint& at = isOnEnd ? *chunk.EndPoint() : *chunk.StartPoint();
    const auto savePoint = Instantiate(_savePointPrefab, at.Position(), at.Rotation(), chunk.GetTransform());
    savePoint->SetChunk(chunk, isOnEnd);
    chunk.SetPossibleSavePoint(savePoint);
    _allSavePoints.push_back(savePoint);
}

}
