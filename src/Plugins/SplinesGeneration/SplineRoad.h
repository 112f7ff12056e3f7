#pragma once

#include <vector>

#include "Engine/Math/Curve.h"
#include "Plugins/SplinesGeneration/SplineMesh.h"
#include "Plugins/SplinesGeneration/SplineRoadZones.h"
#include "Plugins/SplinesGeneration/SplineSampler.h"

namespace Tolvane2::SplinesGeneration {

/// A strip along every spline of a container, in the container's space. Its cross-section carries a bump (or, if
/// negative, a trough), which levels out at the ends of an open road so that pieces join. The texture's u runs along
/// the road, and its v from the left edge (0) to the right (1).
class SplineRoad final : public SplineMesh {
public:
    /// For authoring tools that rebuild the road as it is edited.
    bool RegenerationEnabled() const { return _regenerationEnabled; }
    void SetRegenerationEnabled(bool isEnabled) { _regenerationEnabled = isEnabled; }
    bool SmoothMesh() const { return _smoothMesh; }
    void SetSmoothMesh(bool isSmooth) { _smoothMesh = isSmooth; }

    Engine::Ref<SplineSampler> GetSplineSampler() const;
    /// The points of the edges as of the last rebuild, spline after spline.
    std::span<const Engine::Vector3> LeftEdge() const { return m_vertsP1; }
    std::span<const Engine::Vector3> RightEdge() const { return m_vertsP2; }

    void RebuildMesh() override;

private:
    void Describe(Engine::Fields& field) override;

    void CalculateRoadLenght();
    void GetSplineVerts();
    void AddSample(const SplineSampler& sampler, int splineIndex, float t, bool hasNoise);
    float GetWidthMultiplierAt(Engine::Vector3 position) const;
    Engine::Vector2 GetNoiseMultipliers(Engine::Vector3 position, float t) const;

    void BuildMesh();
    void AddSegment(Engine::Mesh& mesh, std::size_t from, Engine::Vector2 heightScalers, Engine::Vector2 u) const;
    float GetSplineLenght(std::size_t offset) const;
    float GetHeightOverDistanceScaler(float passed, float total) const;
    std::size_t SegmentsPerSpline() const { return static_cast<std::size_t>(std::max(resolution, 0)); }

    bool _regenerationEnabled = false;
    bool _smoothMesh = false;
    float _roadLenght = 0;  // metres, as of the last rebuild
    bool _useCustomSampler = false;
    Engine::Ref<SplineSampler> _customSampler;
    int resolution = 10;       // segments for each spline
    int _heightResoliton = 3;  // there is one strip more across
    float m_curveStep = 0.1f;
    float m_width = 3;          // metres from the centre line to each edge
    float _uvScaler = 0.25f;    // texture repeats per metre
    bool _fitsTexture = false;  // stretches it to a whole number of repeats, so that roads join without a seam
    Engine::Curve _bumbSpliceCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};
    float _maxBumpHeight = 1;  // metres
    float _raiseDistance = 3;  // metres
    Engine::Curve _raiseCurve = Engine::Curve::EaseInOut();
    float _fadeDistance = 3;  // metres
    Engine::Curve _fadeCurve = Engine::Curve::EaseInOut();
    RoadNoise _noise;

    // One entry for each sample, spline after spline.
    std::vector<Engine::Vector3> m_vertsP1;
    std::vector<Engine::Vector3> m_vertsP2;
    std::vector<Engine::Vector3> m_normals;
    std::vector<Engine::Ref<SplineRoadWidthMultiplier>> _allWidthMultipliers;
    std::vector<Engine::Ref<SplineRoadNoiseModifier>> _allRoadNoiseModifiers;
};

}
