#pragma once

#include "Engine/Splines/SplineContainer.h"

namespace Tolvane2::SplinesGeneration {

/// A line across a spline, in the container's space.
struct EdgeSample {
    Engine::Vector3 p1{};  // the left edge, looking along the spline
    Engine::Vector3 p2{};
    Engine::Vector3 normal{};
    Engine::Vector3 right{};  // towards `p1`: right as seen by someone coming the other way
};

/// Reads a spline container for the generated meshes: the one that it is given, else the one on its object.
class SplineSampler final : public Engine::Component {
public:
    Engine::Ref<Engine::SplineContainer> Container() const;
    /// Of those that have knots.
    int GetSplinesCount() const;
    int NumSplines() const { return GetSplinesCount(); }
    const Engine::Spline& GetSpline(int index) const { return Container()->GetSpline(index); }
    bool HasSpline(const Engine::Spline& spline) const;
    /// In world space.
    float SplineLength(int splineIndex) const { return Container()->CalculateLength(splineIndex); }

    /// Of the first spline, in the container's space.
    Engine::Vector3 SampleSplinePoint(float t) const { return GetSpline(0).Evaluate(t).position; }
    Engine::Vector3 SampleWorldPosition(int splineIndex, float t) const;
    /// `width` is measured from the centre line to each edge.
    EdgeSample SampleSplineWidth(int splineIndex, float t, float width) const;
    EdgeSample SampleSplineWidth(float t, float width) const;

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Engine::SplineContainer> m_splineContainer;
    int m_splineIndex = 0;
    // A probe for authoring tools.
    float m_time = 0;
    float m_width = 0;
};

}
