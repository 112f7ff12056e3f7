/*
 * Converts world positions into progress from 0 to 1 along the main spline, and progress back into
 * a pose. CalculateStartEndPoint projects both end transforms onto the spline and stores their
 * parameters, and both conversions then read them. It must run first, as the parameters are 0
 * until then.
 */
#include "GameCore/Level/RoadChunks/ChunkProgressSampler.h"

#include "Engine/Engine.h"
#include "Engine/Splines/SplineContainer.h"
#include "GameCore/Utility/MathUtility.h"

using namespace Engine;
using Tolvane2::Utilities::MathUtility::RemapClamped;

namespace Tolvane2::Level::Chunks {

void ChunkProgressSampler::CalculateStartEndPoint() {
    if (!_mainSpline) return;
    _startPointT = TransformPointToSplineProgress(_startPoint->Position());
    _endPointT = TransformPointToSplineProgress(_endPoint->Position());
    _totalDistance = CalculateTotalDistance();
}

float ChunkProgressSampler::TransformPointToSplineProgress(Vector3 worldPosition) const {
    // The search takes a point in the spline container's local space, so a moved or turned piece
    // needs this conversion first.
    return _mainSpline->GetSpline().Nearest(_mainSpline->GetTransform().InverseTransformPoint(worldPosition)).t;
}

float ChunkProgressSampler::CalculateTotalDistance() const {
    // Takes the share of the parameter as a share of the length: parameters 0.25 and 0.75 on a 200
    // m spline give 100.
    return _mainSpline ? _mainSpline->GetSpline().Length() * (_endPointT - _startPointT) : 0;
}

float ChunkProgressSampler::GetNormalizedProgress(Vector3 worldPosition) const {
    if (!_mainSpline) return 0;
    return RemapClamped(TransformPointToSplineProgress(worldPosition), _startPointT, _endPointT, 0, 1);
}

void ChunkProgressSampler::GetPositionFromNormalized(float normalized, Vector3& position, Vector3& forward,
                                                     Vector3& normal) const {
    const SplineSample sample = _mainSpline
                                    ? _mainSpline->Evaluate(RemapClamped(normalized, 0, 1, _startPointT, _endPointT))
                                    : SplineSample{_startPoint->Position(), _startPoint->Forward(), _startPoint->Up()};
    position = sample.position;
    forward = sample.tangent;
    normal = sample.up;
}

}
