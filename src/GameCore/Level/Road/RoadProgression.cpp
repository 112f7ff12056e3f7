/*
 * Keeps the current piece and its group up to date from the enter points' events. Initialize makes
 * the start group's first piece current without waiting for a trigger, so that group must already
 * hold a piece.
 */
#include "GameCore/Level/Road/RoadProgression.h"

#include "GameCore/Level/Road/RoadCreator.h"
#include "GameCore/Level/RoadChunks/ChunkEnterPoint.h"

using namespace Engine;
using namespace Tolvane2::Level::Chunks;

namespace Tolvane2::Level::Road {

void RoadProgression::Initialize() {
    for (const Ref<ChunkEnterPoint>& enterPoint : _roadCreator->AllEnterPoints()) Subscribe(*enterPoint);
    SetNewCurrentChunk(_roadCreator->AllChunkGroups().at(_roadCreator->StartChunkGroupIndex())->FirstChunk());
    _roadCreator->CreatedNewAsyncChunk.Add(this, [this](RoadChunk& chunk) { Subscribe(*chunk.EnterPoint()); });
}

void RoadProgression::Subscribe(ChunkEnterPoint& enterPoint) {
    enterPoint.PlayerEntered.Add(this, [this](ChunkEnterPoint& point) { SetNewCurrentChunk(point.GetRoadChunk()); });
}

void RoadProgression::SetNewCurrentChunk(Ref<RoadChunk> chunk) {
    // The start piece's own trigger may report it again; without this it would be unloaded under
    // the tire.
    if (chunk == _currentChunk) return;
    if (_currentChunk) _currentChunk->UnloadAllAndDisable();

    const Ref<RoadChunkGroup> previousGroup = _currentChunkGroup;
    _currentChunk = chunk;
    _currentChunkGroup = _roadCreator->AllChunkGroups().at(chunk->GroupIndex());

    chunk->CreatePickUps();
    const auto& chunks = _roadCreator->AllChunks();
    // The next piece may be missing, at the finish or while still in the background; its pick-ups
    // then wait until it becomes current.
    if (const auto next = chunks.find(chunk->ChunkIndex() + 1); next != chunks.end()) next->second->CreatePickUps();

    CurrentChunkChanged.Raise(*chunk);
    if (_currentChunkGroup != previousGroup) ChunkGroupChanged.Raise(previousGroup, _currentChunkGroup);
}

}
