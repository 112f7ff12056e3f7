/*
 * Treats several road chunks as one stretch with a progress from 0 to 1. Each chunk covers a share
 * equal to its part of the total length, in the order of adding, and the two conversions walk
 * these shares in opposite directions.
 */
#include "GameCore/Level/Road/RoadChunkGroup.h"

#include "GameCore/Level/RoadChunks/RoadChunk.h"

using namespace Engine;
using Tolvane2::Level::Chunks::RoadChunk;

namespace Tolvane2::Level::Road {

void RoadChunkGroup::AddChunk(Ref<RoadChunk> chunk) {
    _totalGroupLenght += chunk->ProgressSampler().TotalDistance();
    _roadChunks.push_back(chunk);
}

float RoadChunkGroup::ShareOf(const RoadChunk& chunk) const {
    return _totalGroupLenght > 0 ? chunk.ProgressSampler().TotalDistance() / _totalGroupLenght : 0;
}

float RoadChunkGroup::GetNormalizedProgress(Vector3 position, Ref<RoadChunk> currentChunk) const {
    if (_totalGroupLenght <= MIN_LENGHT) return 1;
    float before = 0;
    for (const Ref<RoadChunk>& chunk : _roadChunks) {
        // For chunks of 100 and 300 the shares are 0.25 and 0.75, so the middle of the second
        // gives 0.25 + 0.5 * 0.75 = 0.625.
        if (chunk == currentChunk)
            return before + chunk->ProgressSampler().GetNormalizedProgress(position) * ShareOf(*chunk);
        before += ShareOf(*chunk);
    }
    return 0;
}

void RoadChunkGroup::GetPositionFromNormalizedProgress(float normalizedDistance, Vector3& position, Vector3& forward,
                                                       Vector3& normal) const {
    float start = 0;
    for (const Ref<RoadChunk>& chunk : _roadChunks) {
        const float end = start + ShareOf(*chunk);
        if (normalizedDistance < end) {
            const float local = InverseLerp(start, end, normalizedDistance);
            return chunk->ProgressSampler().GetPositionFromNormalized(local, position, forward, normal);
        }
        start = end;
    }
    // Reached at 1 and beyond, or when rounding leaves the sum just below 1. An empty group makes
    // at() throw.
    _roadChunks.at(_roadChunks.size() - 1)->ProgressSampler().GetPositionFromNormalized(1, position, forward, normal);
}

}
