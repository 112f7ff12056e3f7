/*
 * Builds the road in two stages. Sampling fills three parallel arrays with the left edge, the
 * right edge and the normals, after applying the width zones and the noise. Meshing then walks
 * these arrays spline by spline and lays a row of strips between neighbouring samples. Both stages
 * must agree on one sample more than there are segments per spline, since nothing in the arrays
 * marks where a spline ends. The edges remain after the rebuild for `SplineRoadside` to read.
 */
#include "Plugins/SplinesGeneration/SplineRoad.h"

#include <map>

#include "Engine/Engine.h"
#include "Engine/Render/Mesh.h"

using namespace Engine;

namespace Tolvane2::SplinesGeneration {
namespace {

/// Of the vertices at exactly one position, the first survives.
void WeldVertices(Mesh& mesh) {
    // The mesh's lists are emptied and refilled with the survivors. Every vertex needs a texture
    // coordinate at the same index.
    const std::vector<Vector3> vertices = std::exchange(mesh.vertices, {});
    const std::vector<Vector2> uv = std::exchange(mesh.uv, {});
    std::map<std::array<float, 3>, int> kept;
    std::vector<int> newIndices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3& vertex = vertices[i];
        // The map's size before the insertion is the next free index. Positions A, B, A give the
        // new indices 0, 1, 0, and two vertices remain.
        const auto [entry, isNew] = kept.try_emplace({vertex.x, vertex.y, vertex.z}, static_cast<int>(kept.size()));
        if (isNew) {
            mesh.vertices.push_back(vertex);
            mesh.uv.push_back(uv[i]);
        }
        newIndices.push_back(entry->second);
    }
    for (int& index : mesh.triangles) index = newIndices[static_cast<std::size_t>(index)];
}

}

void SplineRoad::Describe(Fields& field) {
    SplineMesh::Describe(field);
    field("_regenerationEnabled", _regenerationEnabled);
    field("_smoothMesh", _smoothMesh);
    field("_roadLenght", _roadLenght);
    field("_useCustomSampler", _useCustomSampler);
    field("_customSampler", _customSampler);
    field("resolution", resolution);
    field("_heightResoliton", _heightResoliton);
    field("m_curveStep", m_curveStep);
    field("m_width", m_width);
    field("_uvScaler", _uvScaler);
    field("_fitsTexture", _fitsTexture);
    field("_bumbSpliceCurve", _bumbSpliceCurve);
    field("_maxBumpHeight", _maxBumpHeight);
    field("_raiseDistance", _raiseDistance);
    field("_raiseCurve", _raiseCurve);
    field("_fadeDistance", _fadeDistance);
    field("_fadeCurve", _fadeCurve);
    _noise.Describe(field);
}

Ref<SplineSampler> SplineRoad::GetSplineSampler() const {
    // The flag alone is not enough: without a custom sampler the road falls back to the one on its
    // own object.
    return _useCustomSampler && _customSampler ? _customSampler : GetComponent<SplineSampler>();
}

void SplineRoad::RebuildMesh() {
    CalculateRoadLenght();
    GetSplineVerts();
    BuildMesh();
}

// Records the length of the first spline. The mesh does not depend on it, as `BuildMesh` measures
// the sampled left edge itself.
void SplineRoad::CalculateRoadLenght() {
    const Ref<SplineSampler> sampler = GetSplineSampler();
    _roadLenght = sampler ? sampler->SplineLength(0) : 0;
}

void SplineRoad::GetSplineVerts() {
    // The zones are looked up again at each rebuild, so children added or removed since the last
    // one are taken into account.
    _allWidthMultipliers = GetComponentsInChildren<SplineRoadWidthMultiplier>();
    _allRoadNoiseModifiers = GetComponentsInChildren<SplineRoadNoiseModifier>();
    m_vertsP1.clear();
    m_vertsP2.clear();
    m_normals.clear();

    const SplineSampler& sampler = *GetSplineSampler();
    for (int spline = 0; spline < std::ssize(sampler.Container()->Splines()); ++spline) {
        // A spline without knots leaves no samples, so a block's place in the arrays can differ
        // from its spline's index.
        if (sampler.GetSpline(spline).KnotCount() == 0) continue;
        for (int i = 0; i < resolution; ++i)
            AddSample(sampler, spline, static_cast<float>(i) / static_cast<float>(resolution), true);
        // The end is sampled at exactly 1 and without noise, though width zones still apply. A
        // resolution of 10 gives t = 0, 0.1 and so on to 0.9, then 1: eleven samples.
        AddSample(sampler, spline, 1, false);
    }
}

void SplineRoad::AddSample(const SplineSampler& sampler, int splineIndex, float t, bool hasNoise) {
    const Vector3 world = sampler.SampleWorldPosition(splineIndex, t);
    // Zones are asked with the world position, while the edges stay in the container's space.
    const EdgeSample edges = sampler.SampleSplineWidth(splineIndex, t, m_width * GetWidthMultiplierAt(world));
    const Vector2 noise = hasNoise ? _noise.At(t) + GetNoiseMultipliers(world, t) : Vector2(0);
    // Both edges move by the same shift, so noise bends the road without changing its width. A
    // positive x moves it towards `m_vertsP1`.
    const Vector3 shift = edges.right * noise.x + edges.normal * noise.y;
    m_vertsP1.push_back(edges.p1 + shift);
    m_vertsP2.push_back(edges.p2 + shift);
    m_normals.push_back(edges.normal);
}

// Overlapping zones multiply: at the centre of two zones of 2, a half-width of 3 m becomes 12 m.
// Without zones the factor is 1.
float SplineRoad::GetWidthMultiplierAt(Vector3 position) const {
    float product = 1;
    for (const auto& zone : _allWidthMultipliers) product *= zone->GetMultiplier(position);
    return product;
}

Vector2 SplineRoad::GetNoiseMultipliers(Vector3 position, float t) const {
    Vector2 sum(0);
    for (const auto& zone : _allRoadNoiseModifiers) sum += zone->GetMultipliers(position, t);
    return sum;
}

void SplineRoad::BuildMesh() {
    const auto mesh = std::make_shared<Mesh>();
    // The first spline decides for all: if it is closed, the bump keeps its full height
    // everywhere.
    const bool isClosed = GetSplineSampler()->GetSpline(0).IsClosed();
    // The texture runs on from one spline to the next, whereas `passed` starts again for each,
    // because the raise and the fade belong to a single spline.
    float u = 0;
    for (std::size_t offset = 0; offset < m_vertsP1.size(); offset += SegmentsPerSpline() + 1) {
        const float total = GetSplineLenght(offset);
        const auto scalerAt = [&](float passed) { return isClosed ? 1 : GetHeightOverDistanceScaler(passed, total); };
        float passed = 0;
        for (std::size_t from = offset; from < offset + SegmentsPerSpline(); ++from) {
            const float length = glm::distance(m_vertsP1[from], m_vertsP1[from + 1]);
            AddSegment(*mesh, from, {scalerAt(passed), scalerAt(passed + length)}, {u, u + length * _uvScaler});
            u += length * _uvScaler;
            passed += length;
        }
    }
    // The stretch has to wait until the whole length is known. A u of 13.25 is scaled to end at
    // 13, and a short road ending at 0.3 is stretched to one full repeat.
    if (_fitsTexture && u > 0)
        for (Vector2& uv : mesh->uv) uv.x *= std::max(std::round(u), 1.0f) / u;
    // Welding comes before `ApplyMesh` computes the normals, so that neighbouring faces share
    // vertices and are shaded smoothly.
    if (_smoothMesh) WeldVertices(*mesh);
    ApplyMesh(mesh);
}

/// `heightScalers` and `u` hold the values at the segment's start and at its end.
void SplineRoad::AddSegment(Mesh& mesh, std::size_t from, Vector2 heightScalers, Vector2 u) const {
    const int strips = SaturatingAdd(_heightResoliton, 1);
    for (int strip = 0; strip < strips; ++strip) {
        const int first = static_cast<int>(mesh.vertices.size());
        // Corners 0 and 1 lie at the segment's start and 2 and 3 at its end, in the order in which
        // the loops below add them. Changing either order alone breaks the triangles.
        for (const int corner : {0, 2, 3, 3, 1, 0}) mesh.triangles.push_back(first + corner);
        for (const int end : {0, 1}) {
            const std::size_t sample = from + static_cast<std::size_t>(end);
            for (const int border : {strip, strip + 1}) {
                const float x = static_cast<float>(border) / static_cast<float>(strips);
                // With four strips the borders lie at x = 0, 0.25, 0.5, 0.75 and 1. The default
                // curve is 0 at both edges and 1 in the middle, where the full `_maxBumpHeight`
                // applies.
                const float height = heightScalers[end] * _bumbSpliceCurve.Evaluate(x) * _maxBumpHeight;
                mesh.vertices.push_back(Lerp(m_vertsP1[sample], m_vertsP2[sample], x) + m_normals[sample] * height);
                mesh.uv.emplace_back(u[end], x);
            }
        }
    }
}

// Adds up the same distances as `BuildMesh` does, so `passed` arrives at this total and the fade
// ends at its curve's start.
float SplineRoad::GetSplineLenght(std::size_t offset) const {
    float length = 0;
    for (std::size_t i = offset; i < offset + SegmentsPerSpline(); ++i)
        length += glm::distance(m_vertsP1[i], m_vertsP1[i + 1]);
    return length;
}

float SplineRoad::GetHeightOverDistanceScaler(float passed, float total) const {
    // With 3 m for both distances on a 20 m road, 1.5 m and 18.5 m each read their curve at 0.5.
    // Where the two overlap, the raise wins. A distance of 0 turns its end off and also avoids
    // dividing by it.
    if (_raiseDistance > 0 && passed <= _raiseDistance) return _raiseCurve.Evaluate(passed / _raiseDistance);
    if (_fadeDistance > 0 && passed >= total - _fadeDistance)
        return _fadeCurve.Evaluate((total - passed) / _fadeDistance);
    return 1;
}

}
