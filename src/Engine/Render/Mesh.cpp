/*
 * Builds the unit shapes, finds meshes inside models, and keeps a mesh's derived data in step with
 * its public lists. Code that fills or changes the lists ends with `RecalculateBounds`, which
 * checks them, measures the vertices and drops the device's copy. `Append` leaves that call to its
 * caller, so many pieces can be joined and then checked once. The shapes rely on this too: they
 * only fill lists, and `Load` finishes them.
 */
#include "Engine/Render/Mesh.h"

#include <stdexcept>

#include "Engine/Data/Fields.h"
#include "Engine/Render/Model.h"

namespace Engine {
namespace {

Mesh Quad() {
    Mesh quad;
    quad.vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    quad.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    quad.normals.assign(4, -FORWARD);
    quad.triangles = {0, 1, 2, 0, 2, 3};
    return quad;
}

Mesh Cube() {
    Mesh cube;
    // Four turns about Y give the sides and two about X the top and bottom. Each quad faces -Z
    // before its turn, so moving it by half a unit against the turned forward axis puts it on the
    // outside. The faces share no vertices, which keeps the edges hard: 24 vertices in all.
    for (const Vector3& angles : {Vector3(0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
        const Quaternion turn = Euler(angles);
        cube.Append(Quad(), Compose(turn * FORWARD * -0.5f, turn, Vector3(1)));
    }
    return cube;
}

Mesh Sphere() {
    constexpr int RINGS = 6;
    constexpr int SEGMENTS = 10;
    Mesh sphere;
    for (int ring = 0; ring <= RINGS; ++ring) {
        // The last segment repeats the positions of the first with a `uv.x` of 1 instead of 0, so
        // that a texture closes without running backwards across the seam.
        for (int segment = 0; segment <= SEGMENTS; ++segment) {
            const Vector2 uv = Vector2(segment, ring) / Vector2(SEGMENTS, RINGS);
            const Vector3 normal = Euler(90 - 180 * uv.y, -360 * uv.x, 0) * FORWARD;
            const int corner = static_cast<int>(sphere.vertices.size());
            const int above = corner + SEGMENTS + 1;
            sphere.vertices.push_back(normal * 0.5f);
            sphere.normals.push_back(normal);
            sphere.uv.push_back(uv);
            if (segment == SEGMENTS || ring == RINGS) continue;
            // Each cell is two triangles, but at a pole one of them would have two corners in the
            // same place and is left out. That makes 10 * 5 + 10 * 5 = 100 triangles.
            if (ring < RINGS - 1) sphere.triangles.insert(sphere.triangles.end(), {corner, above, above + 1});
            if (ring > 0) sphere.triangles.insert(sphere.triangles.end(), {corner, above + 1, corner + 1});
        }
    }
    return sphere;
}

template <class T>
T ItemOr(const std::vector<T>& list, std::size_t index, T fallback) {
    return index < list.size() ? list[index] : fallback;
}

}

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    for (const auto& [name, build] : {std::pair{"Quad", &Quad}, {"Cube", &Cube}, {"Sphere", &Sphere}}) {
        if (path != name) continue;
        auto shape = std::make_shared<Mesh>(build());
        shape->RecalculateBounds();
        return shape;
    }
    // "Models/Props.glb#Crate" loads "Models/Props.glb" and asks it for "Crate". Without a mark,
    // `substr` keeps the whole path and the empty name asks for the first mesh.
    const std::size_t mark = path.find('#');
    const std::string node = mark == path.npos ? "" : path.substr(mark + 1);
    return LoadResource<Model>(path.substr(0, mark))->MeshNamed(node);
}

void Mesh::Clear() {
    vertices.clear();
    triangles.clear();
    normals.clear();
    uv.clear();
    colors.clear();
    RecalculateBounds();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0));
    // Checks the indices before the loop uses them. The normals must have their new length by now,
    // or a stale list could fail the check.
    RecalculateBounds();
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const std::span corners = std::span(triangles).subspan(i, 3);
        const Vector3 first = vertices[corners[0]];
        const Vector3 normal = glm::cross(vertices[corners[1]] - first, vertices[corners[2]] - first);
        // The cross product is as long as twice the triangle's area, so summing it before
        // normalizing gives larger triangles more say.
        for (const int corner : corners) normals[corner] += normal;
    }
    // A vertex that no triangle uses, or whose normals cancel out, has no direction to normalize.
    for (Vector3& normal : normals) normal = SquaredLength(normal) > 0 ? glm::normalize(normal) : UP;
}

void Mesh::RecalculateBounds() {
    _bounds = {};
    // Dropped before the checks, so a mesh that fails them does not keep the bounds or device copy
    // of its earlier state.
    _onDevice.reset();
    const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(vertices); };
    if (triangles.size() % 3 != 0 || !std::ranges::all_of(triangles, isVertex))
        throw std::invalid_argument("A mesh's triangles do not fit its vertices");
    for (const std::size_t size : {normals.size(), uv.size(), colors.size()})
        if (size != 0 && size != vertices.size()) throw std::invalid_argument("A mesh's lists differ in length");
    for (const Vector3& vertex : vertices) _bounds.Add(vertex);
}

void Mesh::Append(const Mesh& other, const Matrix4& matrix, Color tint) {
    const std::size_t first = vertices.size();
    // The inverse transpose keeps normals perpendicular to their surfaces when the matrix scales
    // the axes unequally.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    // Lists that were empty are filled with defaults for the vertices already here, so that what
    // is added next lines up with its own vertices.
    normals.resize(first, UP);
    uv.resize(first);
    colors.resize(first);
    for (std::size_t i = 0; i < other.vertices.size(); ++i) {
        vertices.emplace_back(matrix * Vector4(other.vertices[i], 1));
        normals.push_back(Normalized(normalMatrix * ItemOr(other.normals, i, UP)));
        uv.push_back(ItemOr(other.uv, i, {}));
        colors.emplace_back(ItemOr(other.colors, i, {}).ToColor() * tint);
    }
    // Mirroring turns the triangles inside out. Reading the indices from the back reverses each
    // one again: 0 1 2, 0 2 3 becomes 3 2 0, 2 1 0.
    const bool isMirrored = glm::determinant(normalMatrix) < 0;
    for (std::size_t i = 0; i < other.triangles.size(); ++i)
        triangles.push_back(static_cast<int>(first) + other.triangles[isMirrored ? other.triangles.size() - 1 - i : i]);
}

}
