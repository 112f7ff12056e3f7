#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Math.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level::Chunks {

/// Measures progress through one piece along its main spline: 0 at the start point, 1 at the end point. Without a
/// spline the piece has no length, and everything is at its start. Positions are in world space.
class ChunkProgressSampler {
public:
    ChunkProgressSampler() = default;
    ChunkProgressSampler(Engine::Ref<Engine::Transform> startPoint, Engine::Ref<Engine::Transform> endPoint,
                         Engine::Ref<Engine::SplineContainer> mainSpline)
        : _startPoint(startPoint), _endPoint(endPoint), _mainSpline(mainSpline) {}

    /// Metres, as of the last `CalculateStartEndPoint`.
    float TotalDistance() const { return _totalDistance; }

    void CalculateStartEndPoint();
    /// The spline's parameter at its point nearest to the position.
    float TransformPointToSplineProgress(Engine::Vector3 worldPosition) const;
    float CalculateTotalDistance() const;
    float GetNormalizedProgress(Engine::Vector3 worldPosition) const;
    void GetPositionFromNormalized(float normalized, Engine::Vector3& position, Engine::Vector3& forward,
                                   Engine::Vector3& normal) const;

private:
    Engine::Ref<Engine::Transform> _startPoint;
    Engine::Ref<Engine::Transform> _endPoint;
    Engine::Ref<Engine::SplineContainer> _mainSpline;
    float _startPointT = 0;
    float _endPointT = 0;
    float _totalDistance = 0;
};

}
