#pragma once

#include <span>
#include <vector>

#include "Engine/Math/Math.h"
#include "Plugins/SplinesGeneration/SplineMesh.h"

namespace Engine {
class SplineContainer;
}

namespace Tolvane2::SplinesGeneration {

/// Sweeps a profile along both edges of the `SplineRoad` above it, whose space it shares and which must be built first:
/// verges, land and walls. Close to the road the profile stands square to it, and further out it runs along X, so that
/// the land never folds over in a bend; the road must therefore keep advancing along Z. Hills and colours are drawn
/// from the place in the world, so roads that join have no seam.
class SplineRoadside final : public SplineMesh {
public:
    /// Also gives a `SplineContainer` on its object the two edges: the right one, then the left one backwards, so that
    /// the land lies to the right of both.
    void RebuildMesh() override;

private:
    struct ProfilePoint {
        float out = 0;    // metres from the edge
        float up = 0;     // metres above it
        float hills = 0;  // metres that the hills add at most
        Engine::Color tint = Engine::WHITE;

        void Describe(Engine::Fields& field);
    };

    void Describe(Engine::Fields& field) override;
    void AddSide(Engine::Mesh& mesh, std::span<const Engine::Vector3> edge, std::span<const Engine::Vector3> opposite,
                 bool isLeft) const;
    void AddVertex(Engine::Mesh& mesh, Engine::Vector3 foot, const ProfilePoint& point) const;
    void LevelNormalsAtEnds(Engine::Mesh& mesh) const;

    std::vector<ProfilePoint> _profile;  // outwards
    float _squareReach = 12;             // metres; less than the radius of the tightest bend
    float _hillSize = 70;                // metres
    Engine::Color _color = Engine::WHITE;
    Engine::Color _patchColor = Engine::WHITE;
    float _patchSize = 14;  // metres
};

}
