/*
 * Builds a slab from a closed outline. A rebuild samples the spline into flat points, fills them
 * with triangles for the top, and adds a wall for each edge of the outline unless the height is
 * negligible. The top and the walls both read `_points`, so sampling comes first.
 */
#include "Plugins/SplinesGeneration/SplinePedestal.h"

#include "Engine/Engine.h"
#include "Engine/Render/Mesh.h"
#include "Plugins/SplinesGeneration/SplineSampler.h"
#include "Plugins/SplinesGeneration/Triangulator.h"

using namespace Engine;

namespace Tolvane2::SplinesGeneration {
namespace {

Vector3 LaidFlat(Vector2 point) { return {point.x, 0, point.y}; }

}

void SplinePedestal::Describe(Fields& field) {
    SplineMesh::Describe(field);
    field("_distanceBetweenPoints", _distanceBetweenPoints);
    field("_pedestalHeight", _pedestalHeight);
}

void SplinePedestal::RebuildMesh() {
    SampleOutline();
    if (_points.size() < 3) return;
    const auto top = Triangulator::Triangulate(_points);
    if (!top) return;

    const auto mesh = std::make_shared<Mesh>();
    Triangulator::AddTrianglesToMesh(mesh->vertices, mesh->triangles, *top, 0, true);
    // The triangulated vertices carry the outline's Z in their y. They are turned before the walls
    // are added, because the walls are already in 3D and would be flattened too.
    for (Vector3& vertex : mesh->vertices) vertex = LaidFlat(vertex);
    if (std::abs(_pedestalHeight) > MIN_AVIABLE_HEIGHT) AddWalls(*mesh);
    ApplyMesh(mesh);
}

void SplinePedestal::SampleOutline() {
    const SplineSampler& sampler = *GetComponent<SplineSampler>();
    // A 10 m outline with points 0.3 m apart gets 33 of them. The parameter stops short of 1, so
    // the closing point does not repeat the first.
    const int count = FloorToInt(sampler.SplineLength(0) / std::max(_distanceBetweenPoints, MIN_AVIABLE_DISTANCE));
    _points.clear();
    for (int i = 0; i < count; ++i) {
        const Vector3 point = sampler.SampleSplinePoint(static_cast<float>(i) / static_cast<float>(count));
        _points.emplace_back(point.x, point.z);
    }
}

void SplinePedestal::AddWalls(Mesh& mesh) const {
    const Vector3 drop = UP * _pedestalHeight;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        // The remainder joins the last point to the first, which closes the ring. Walls share no
        // vertices with each other or the top, so the edges stay sharp when normals are computed.
        const Vector3 start = LaidFlat(_points[(i + 1) % _points.size()]);
        const Vector3 target = LaidFlat(_points[i]);
        const int first = static_cast<int>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), {start - drop, start, target, target - drop});
        for (const int corner : {0, 1, 2, 0, 2, 3}) mesh.triangles.push_back(first + corner);
    }
}

}
