/*
 * Finds the two edges of a road by casting rows of rays downwards, and lines each edge with
 * stretched wall prefabs. SamplePoints moves row by row along the object's forward direction,
 * SampleRow adds one point to each side list, and CreateWalls joins neighbouring points of a list.
 */
#include "GameCore/Level/RoadChunks/ChunkWallColliders.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "GameCore/Utility/LayersUtility.h"

using namespace Engine;

namespace Tolvane2::Level::Chunks {

void ChunkWallColliders::Describe(Fields& field) {
    field("_forwardSampleDistance", _forwardSampleDistance);
    field("_sideSampleDistance", _sideSampleDistance);
    field("_totalSampleWidth", _totalSampleWidth);
    field("_minAvailableDistanceBetweenPoints", _minAvailableDistanceBetweenPoints);
    field("_sidePointsLeft", _sidePointsLeft);
    field("_sidePointsRight", _sidePointsRight);
    field("_wallColliderPrefab", _wallColliderPrefab);
    field("_roadLayer", _roadLayer);
    // A forward distance of 0 would sample the same row for ever, and a side distance of 0 would
    // divide by zero. The negated test also rejects NaN.
    if (!(_forwardSampleDistance > 0 && _sideSampleDistance > 0)) throw DataError("sample distances must be above 0");
}

void ChunkWallColliders::SamplePoints() {
    _sidePointsLeft.clear();
    _sidePointsRight.clear();
    _roadLayer = Helpers::LayersUtility::RoadOnlyLayer();

    const Transform& transform = GetTransform();
    // Rows begin at the left end: a width of 50 puts the first ray 25 m left of the object and 100
    // m above it.
    Vector3 rowStart = transform.Position() + UP * ADD_Y_TO_ORIGIN - transform.Right() * (_totalSampleWidth / 2);
    while (SampleRow(rowStart)) rowStart += transform.Forward() * _forwardSampleDistance;

    CreateWalls(_sidePointsLeft, -transform.Right());
    CreateWalls(_sidePointsRight, transform.Right());
}

bool ChunkWallColliders::SampleRow(Vector3 rowStart) {
    const Vector3 step = GetTransform().Right() * _sideSampleDistance;
    std::vector<Vector3> hits;
    for (int i = 0; i < CeilToInt(_totalSampleWidth / _sideSampleDistance); ++i)
        if (const auto hit = Physics::Raycast(rowStart + step * static_cast<float>(i), -UP, RAY_LENGHT, _roadLayer))
            hits.push_back(hit->point);

    // Only the outermost hits count, so gaps between them do not matter. A single hit has a width
    // of 0 and ends the sampling under the default minimum of 7.
    if (hits.empty() || glm::distance(hits.front(), hits.back()) < _minAvailableDistanceBetweenPoints) return false;
    _sidePointsLeft.push_back(hits.front());
    _sidePointsRight.push_back(hits.back());
    return true;
}

void ChunkWallColliders::CreateWalls(std::span<const Vector3> points, Vector3 offset) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 middle = (points[i - 1] + points[i]) / 2.0f + offset;
        // Flattened so that the walls stay upright on slopes. Points 10 m apart on the level and 2
        // m in height give a wall scaled to 10.
        const Vector3 along = ProjectOnPlane(points[i] - points[i - 1], UP);
        const Ref<SceneObject> wall = Instantiate(_wallColliderPrefab, middle, LookRotation(along), GetTransform());
        wall->GetTransform().SetLocalScale({1, 1, glm::length(along)});
    }
}

}
