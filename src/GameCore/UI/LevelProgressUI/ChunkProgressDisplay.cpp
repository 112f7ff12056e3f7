/*
 * Scales a segment's bar to the tire's progress along the road and tells listeners about each
 * value set.
 */
#include "GameCore/UI/LevelProgressUI/ChunkProgressDisplay.h"

#include "Engine/Engine.h"
#include "Engine/UI/RectTransform.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"
#include "GameCore/Tire/Tire.h"

namespace Tolvane2::UI::LevelProgress {

using namespace Engine;

void ChunkProgressDisplay::Describe(Fields& field) {
    field("_progress", _progress);
    field("_moveProgressAxis", _moveProgressAxis);
    field("_checkPointParent", _checkPointParent);
}

void ChunkProgressDisplay::Initialize() {
    // Takes the full size from the bar itself, so this has to run before SetProgress first shrinks
    // it.
    _maxProgressSize = _progress->SizeDelta();
    SetProgress(0);
}

void ChunkProgressDisplay::SetProgress(float progress) {
    _currentProgressAmount = progress;
    Vector2 size = _maxProgressSize;
    // Only axes that are not zero scale: a 300 by 20 bar with just x set becomes 75 by 20 at 0.25.
    if (_moveProgressAxis.x != 0) size.x *= progress;
    if (_moveProgressAxis.y != 0) size.y *= progress;
    _progress->SetSizeDelta(size);
    ProgressChanged.Raise(*this, progress);
}

void ChunkProgressDisplay::UpdateProgress() {
    // Without both a group and a chunk the bar is empty.
    const bool isOnRoad = _currentChunkGroup && _currentRoadChunk;
    SetProgress(isOnRoad ? _currentChunkGroup->GetNormalizedProgress(_tire->Position(), _currentRoadChunk) : 0);
}

}
