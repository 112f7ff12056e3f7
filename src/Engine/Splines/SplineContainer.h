#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Splines/Spline.h"

namespace Engine {

/// Splines in the space of its object: `"SplineContainer": {"splines": [[[0, 0, 0], [5, -1, 50], [0, -2, 100]]]}`.
/// An index without a spline behaves as a spline without knots.
class SplineContainer final : public EngineComponent {
public:
    std::span<const Spline> Splines() const { return _splines; }
    const Spline& GetSpline(int index = 0) const;
    void SetSplines(std::vector<Spline> splines) { _splines = std::move(splines); }

    // In world space.
    SplineSample Evaluate(float t) const { return Evaluate(0, t); }
    SplineSample Evaluate(int index, float t) const;
    float CalculateLength(int index = 0) const;

    void Describe(Fields& field) override { field("splines", _splines); }

private:
    std::vector<Spline> _splines;
};

}
