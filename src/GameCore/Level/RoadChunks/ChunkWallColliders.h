#pragma once

#include <span>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Tolvane2::Level::Chunks {

/// An authoring tool for roads that are not made from a spline: feels for the road's edges with rows of rays, from its
/// object forwards, and lines them with wall segments. Metres.
class ChunkWallColliders final : public Engine::Component {
public:
    static constexpr float ADD_Y_TO_ORIGIN = 100;
    static constexpr float RAY_LENGHT = 100'000;

    /// Goes on until a row finds no road, or too narrow a one.
    void SamplePoints();

private:
    void Describe(Engine::Fields& field) override;
    bool SampleRow(Engine::Vector3 rowStart);
    void CreateWalls(std::span<const Engine::Vector3> points, Engine::Vector3 offset);

    float _forwardSampleDistance = 10;
    float _sideSampleDistance = 1;
    float _totalSampleWidth = 50;
    float _minAvailableDistanceBetweenPoints = 7;
    std::vector<Engine::Vector3> _sidePointsLeft;
    std::vector<Engine::Vector3> _sidePointsRight;
    Engine::Ref<Engine::SceneObject> _wallColliderPrefab;  // 1 m long
    Engine::LayerMask _roadLayer;
};

}
