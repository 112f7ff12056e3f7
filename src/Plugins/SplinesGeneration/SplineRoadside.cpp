/*
 * Sweeps a profile outwards from both edges of a built road. Each edge sample yields one row of
 * vertices, and neighbouring rows are joined by triangles. The left side fills the first half of
 * the mesh and the right side the second, which the levelling of the end normals relies on.
 * Heights and colours come from noise at the world position.
 */
#include "Plugins/SplinesGeneration/SplineRoadside.h"

#include "Engine/Engine.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Splines/SplineContainer.h"
#include "Plugins/SplinesGeneration/SplineRoad.h"

using namespace Engine;

namespace Tolvane2::SplinesGeneration {
namespace {

/// The noise, stretched to use all of 0 to 1.
float Blotches(Vector3 world, float size) {
    // Noise up to 0.2 becomes 0 and from 0.8 on becomes 1, with 0.5 left in the middle. `size` is
    // a divisor and must not be 0.
    return glm::smoothstep(0.2f, 0.8f, PerlinNoise(world.x / size, world.z / size));
}

Spline SplineThrough(auto first, auto last) {
    std::vector<SplineKnot> knots;
    for (; first != last; ++first) knots.push_back({.position = *first});
    return Spline(std::move(knots));
}

}

void SplineRoadside::ProfilePoint::Describe(Fields& field) {
    field("out", out);
    field("up", up);
    field("hills", hills);
    field("tint", tint);
}

void SplineRoadside::Describe(Fields& field) {
    SplineMesh::Describe(field);
    field("_profile", _profile);
    field("_squareReach", _squareReach);
    field("_hillSize", _hillSize);
    field("_color", _color);
    field("_patchColor", _patchColor);
    field("_patchSize", _patchSize);
}

void SplineRoadside::RebuildMesh() {
    const Ref<SplineRoad> road = GetComponentInParent<SplineRoad>();
    // Empty edges mean that the road has not been rebuilt yet, so its rebuild must come before
    // this one.
    if (!road || road->LeftEdge().empty())
        throw std::logic_error("'" + GetSceneObject().Path() + "' has no built road above it");
    const std::span<const Vector3> left = road->LeftEdge();
    const std::span<const Vector3> right = road->RightEdge();

    const auto mesh = std::make_shared<Mesh>();
    AddSide(*mesh, left, right, true);
    AddSide(*mesh, right, left, false);
    ApplyMesh(mesh);
    // This must follow `ApplyMesh`, which computes the normals afresh and would undo the
    // levelling.
    LevelNormalsAtEnds(*mesh);

    if (const auto edges = GetComponent<SplineContainer>())
        edges->SetSplines({SplineThrough(right.begin(), right.end()), SplineThrough(left.rbegin(), left.rend())});
}

void SplineRoadside::AddSide(Mesh& mesh, std::span<const Vector3> edge, std::span<const Vector3> opposite,
                             bool isLeft) const {
    const int columns = static_cast<int>(_profile.size());
    const Vector3 sideways = isLeft ? -RIGHT : RIGHT;
    for (std::size_t row = 0; row < edge.size(); ++row) {
        const int first = static_cast<int>(mesh.vertices.size());
        // Points from the opposite edge to this one, away from the road. Height is removed, so a
        // tilted road does not tilt the land.
        const Vector3 square = Normalized(ProjectOnPlane(edge[row] - opposite[row], UP));
        for (const ProfilePoint& point : _profile) {
            // With a reach of 12, a point 20 m out goes 12 m square to the road and the remaining
            // 8 m along X.
            const float near = std::min(point.out, _squareReach);
            AddVertex(mesh, edge[row] + square * near + sideways * (point.out - near), point);
        }
        // The first row has no row before it to join.
        if (row == 0) continue;

        for (int column = 1; column < columns; ++column) {
            // Outwards is left on one side and right on the other. Swapping the columns keeps the
            // winding the same, so both sides face the same way. Subtracting `columns` gives the
            // matching vertex in the previous row.
            const int onLeft = first + (isLeft ? column : column - 1);
            const int onRight = first + (isLeft ? column - 1 : column);
            mesh.triangles.insert(mesh.triangles.end(),
                                  {onLeft - columns, onLeft, onRight, onRight, onRight - columns, onLeft - columns});
        }
    }
}

void SplineRoadside::AddVertex(Mesh& mesh, Vector3 foot, const ProfilePoint& point) const {
    const Vector3 world = GetTransform().TransformPoint(foot);
    // Hills only add height, between 0 and `point.hills`; a point with 0 there stays exactly at
    // its profile's height.
    mesh.vertices.push_back(foot + UP * (point.up + point.hills * Blotches(world, _hillSize)));
    // Far out the rows are much closer than the columns, and small patches would show as stripes.
    const float patchSize = std::max(_patchSize, point.out);
    mesh.colors.emplace_back(Lerp(_color, _patchColor, Blotches(world, patchSize)) * point.tint);
}

/// The first and the last row do not know the slope beyond them. Leaving it out lights both sides of a joint alike.
void SplineRoadside::LevelNormalsAtEnds(Mesh& mesh) const {
    const std::size_t columns = _profile.size();
    const std::size_t side = mesh.normals.size() / 2;
    // These are the starts of the first and last rows of the left side, then of the right. With 5
    // columns and 11 rows a side has 55 normals, and the starts are 0, 50, 55 and 105.
    for (const std::size_t row : {std::size_t{0}, side - columns, side, 2 * side - columns})
        for (Vector3& normal : std::span(mesh.normals).subspan(row, columns))
            normal = Normalized(ProjectOnPlane(normal, FORWARD));
}

}
