/*
 * Looks up splines by index and carries their samples and lengths from the object's own space into
 * world space.
 */
#include "Engine/Splines/SplineContainer.h"

#include "Engine/Scene/Transform.h"

namespace Engine {

const Spline& SplineContainer::GetSpline(int index) const {
    static const Spline none;
    return index >= 0 && index < std::ssize(_splines) ? _splines[static_cast<std::size_t>(index)] : none;
}

SplineSample SplineContainer::Evaluate(int index, float t) const {
    const SplineSample local = GetSpline(index).Evaluate(t);
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    const Vector3 tangent = Normalized(Vector3(toWorld * Vector4(local.tangent, 0)));
    // Uneven scaling can tilt up away from a right angle to the tangent, so that part is removed
    // before normalizing.
    const Vector3 up = Normalized(ProjectOnPlane(toWorld * Vector4(local.up, 0), tangent));
    return {toWorld * Vector4(local.position, 1), tangent, up};
}

float SplineContainer::CalculateLength(int index) const {
    return GetSpline(index).Length(GetTransform().LocalToWorld());
}

}
