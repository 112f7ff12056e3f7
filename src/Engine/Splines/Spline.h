#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Data/Fields.h"

namespace Engine {

/// A point that a spline passes through. In assets: `[x, y, z]`, or an object with these fields.
struct SplineKnot {
    Vector3 position{};
    /// The heading here, of any length. Without it the curve passes smoothly between its neighbours.
    std::optional<Vector3> direction{};
    /// The Bézier handle ahead, relative to the position and mirrored behind; zero makes a corner. Overrides
    /// `direction`.
    std::optional<Vector3> tangent{};
    float roll = 0;  // degrees of banking; positive lowers the right side

    void Describe(Fields& field);
};

struct SplineSample {
    Vector3 position{};
    Vector3 tangent = FORWARD;  // of length 1
    Vector3 up = UP;            // at right angles to the tangent

    Vector3 Right() const { return glm::cross(up, tangent); }
};

struct SplineNearest {
    Vector3 position{};
    float t = 0;
    float distance = 0;
};

/// A smooth curve through knots. Its parameter t runs from 0 to 1 in proportion to the length, and is clamped to that.
/// Immutable, and cheap to copy. In assets: a list of knots, or `{"knots": [...], "closed": true}`.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<SplineKnot> knots, bool isClosed = false);

    int KnotCount() const;
    bool IsClosed() const;
    float Length() const;
    /// The length after a transformation.
    float Length(const Matrix4& matrix) const;

    SplineSample Evaluate(float t) const;
    /// Infinitely far for a spline without knots.
    SplineNearest Nearest(Vector3 point) const;

private:
    struct Baked;
    std::shared_ptr<const Baked> _baked;
};

template <>
struct FieldCodec<SplineKnot> {
    static void Read(SplineKnot& knot, const Json& json, const FieldSource& source);
};

template <>
struct FieldCodec<Spline> {
    static void Read(Spline& spline, const Json& json, const FieldSource& source);
};

}
