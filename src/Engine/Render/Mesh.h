#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Bounds.h"
#include "Engine/Render/Color32.h"
#include "Engine/Render/DeviceCopy.h"

namespace Engine {

/// Indexed triangles, clockwise seen from the front. Fill the lists, then call `RecalculateBounds`; call it again after
/// every change, for that is also what has the mesh sent to the device anew.
///
/// In assets a mesh is a node of a model, "Models/Props.glb#Crate", in that node's own space; a model's first mesh,
/// "Models/Coin.glb"; or one of the unit shapes "Cube", "Sphere" and "Quad" (which faces -Z).
class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three indices each
    // Each of these is empty or as long as `vertices`.
    std::vector<Vector3> normals;  // empty: up
    std::vector<Vector2> uv;
    std::vector<Color32> colors;  // sRGB, with the wind's weight as alpha; empty: white

    static std::shared_ptr<Mesh> Load(const std::string& path);

    void Clear();
    /// Smooth across shared vertices, weighted by the triangles' areas.
    void RecalculateNormals();
    /// Throws `std::invalid_argument` when an index or a list's length is wrong.
    void RecalculateBounds();
    const Bounds& GetBounds() const { return _bounds; }
    int TriangleCount() const { return static_cast<int>(triangles.size() / 3); }

    /// Adds the triangles of `other`, moved by `matrix` and tinted.
    void Append(const Mesh& other, const Matrix4& matrix = Matrix4(1), Color tint = WHITE);

    /// For the device, which finds it empty after a change.
    std::shared_ptr<DeviceCopy>& OnDevice() const { return _onDevice; }

private:
    Bounds _bounds;
    mutable std::shared_ptr<DeviceCopy> _onDevice;
};

}
