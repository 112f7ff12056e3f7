#pragma once

#include <vector>

#include "Engine/Math/Math.h"
#include "Plugins/SplinesGeneration/SplineMesh.h"

namespace Tolvane2::SplinesGeneration {

/// A slab in the outline of the closed spline that its object's `SplineSampler` reads: a flat top at height 0, and
/// walls down from there. They face outwards when the spline runs clockwise, seen from above.
class SplinePedestal final : public SplineMesh {
public:
    static constexpr float MIN_AVIABLE_DISTANCE = 0.3f;
    static constexpr float MIN_AVIABLE_HEIGHT = 0.1f;

    /// An outline that cannot be filled leaves the mesh as it was.
    void RebuildMesh() override;

private:
    void Describe(Engine::Fields& field) override;
    void SampleOutline();
    void AddWalls(Engine::Mesh& mesh) const;

    float _distanceBetweenPoints = MIN_AVIABLE_DISTANCE;  // metres
    float _pedestalHeight = 1;                            // metres
    std::vector<Engine::Vector2> _points;                 // the outline's X and Z
};

}
