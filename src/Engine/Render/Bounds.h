#pragma once

#include <array>
#include <limits>

#include "Engine/Math/Math.h"

namespace Engine {

/// An axis-aligned box. It starts empty and grows around what is added.
struct Bounds {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return IsEmpty() ? Vector3(0) : max - min; }
    void Add(Vector3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Add(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }
    /// 0 for a point inside.
    float DistanceTo(Vector3 point) const { return glm::distance(point, glm::min(glm::max(point, min), max)); }
    Bounds Transformed(const Matrix4& matrix) const;
};

/// The volume that a projection sees.
class Frustum {
public:
    /// Sees everything.
    Frustum() = default;
    explicit Frustum(const Matrix4& worldToClip);

    /// May be true for a box just outside a corner, but is never false for a visible one.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> _planes{};
};

}
