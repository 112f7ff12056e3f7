/*
 * Reads positions, edges and counts from a spline container for the mesh builders. The container
 * is looked up at each call, the assigned one before the one on the object, so one of them must
 * exist before sampling.
 */
#include "Plugins/SplinesGeneration/SplineSampler.h"

#include "Engine/Engine.h"

using namespace Engine;

namespace Tolvane2::SplinesGeneration {

void SplineSampler::Describe(Fields& field) {
    field("m_splineContainer", m_splineContainer);
    field("m_splineIndex", m_splineIndex);
    field("m_time", m_time);
    field("m_width", m_width);
}

Ref<SplineContainer> SplineSampler::Container() const {
    return m_splineContainer ? m_splineContainer : GetComponent<SplineContainer>();
}

// Can be smaller than the container's number of splines, so it is no bound for spline indices.
int SplineSampler::GetSplinesCount() const {
    const auto hasKnots = [](const Spline& spline) { return spline.KnotCount() > 0; };
    return static_cast<int>(std::ranges::count_if(Container()->Splines(), hasKnots));
}

bool SplineSampler::HasSpline(const Spline& spline) const {
    // Compares addresses: an equal copy of a held spline does not count.
    return std::ranges::any_of(Container()->Splines(), [&spline](const Spline& held) { return &held == &spline; });
}

Vector3 SplineSampler::SampleWorldPosition(int splineIndex, float t) const {
    return Container()->Evaluate(splineIndex, t).position;
}

EdgeSample SplineSampler::SampleSplineWidth(int splineIndex, float t, float width) const {
    const SplineSample center = GetSpline(splineIndex).Evaluate(t);
    // For a tangent along +Z and up along +Y this gives -X, the left side when looking along the
    // spline.
    const Vector3 right = Normalized(glm::cross(center.tangent, center.up));
    return {center.position + right * width, center.position - right * width, center.up, right};
}

EdgeSample SplineSampler::SampleSplineWidth(float t, float width) const {
    // Keeps the clamping range valid for an empty container, where the index becomes 0.
    const int lastIndex = std::max(static_cast<int>(Container()->Splines().size()) - 1, 0);
    return SampleSplineWidth(Clamp(m_splineIndex, 0, lastIndex), t, width);
}

}
