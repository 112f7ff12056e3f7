/*
 * Moves children that were laid out along a straight line onto the bends of a spline. Apply starts
 * from the layout's own local place, Bend goes down through children and nested layouts, adding up
 * their local places, and Place sets each one in world space.
 */
#include "Engine/Splines/SplineLayout.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Splines/SplineContainer.h"

namespace Engine {
namespace {

constexpr float GROUND_REACH = 60;  // metres above and below the spline

}

void SplineLayout::Describe(Fields& field) {
    field("ground", _ground);
    field("alignToSlope", _alignToSlope);
}

void SplineLayout::Apply() {
    if (_isApplied) return;
    const Ref<SplineContainer> container = GetComponentInParent<SplineContainer>();
    if (!container) throw std::logic_error("'" + GetSceneObject().Path() + "' has no spline to lay things along");
    Bend(*container, GetTransform().LocalPosition(), GetTransform().LocalRotation());
}

void SplineLayout::Bend(const SplineContainer& container, Vector3 origin, const Quaternion& turn) {
    _isApplied = true;
    for (Transform* child : GetTransform().Children()) {
        const Vector3 place = origin + turn * child->LocalPosition();
        const Quaternion childTurn = turn * child->LocalRotation();
        Place(*child, container, place, childTurn);
        // This marks the nested layout as applied, so a later start does not bend it again. Its
        // children follow after it has moved, since that move would carry them along.
        if (const auto pattern = child->GetComponent<SplineLayout>()) pattern->Bend(container, place, childTurn);
    }
}

void SplineLayout::Place(Transform& child, const SplineContainer& container, Vector3 place,
                         const Quaternion& turn) const {
    const float length = container.GetSpline().Length();
    const SplineSample sample = container.Evaluate(InverseLerp(0, length, place.z));
    // On a spline of length 100, a Z of 120 samples the end and goes 20 further along the tangent
    // there.
    const float beyondEnds = place.z - Clamp(place.z, 0, length);
    Vector3 foot = sample.position + sample.tangent * beyondEnds + sample.Right() * place.x;
    Vector3 slope = sample.up;
    if (_ground != LayerMask()) {
        if (const auto hit = Physics::Raycast(foot + UP * GROUND_REACH, -UP, 2 * GROUND_REACH, _ground)) {
            foot = hit->point;
            slope = hit->normal;
        }
    }
    const Vector3 up = _alignToSlope ? slope : UP;
    child.SetPositionAndRotation(foot + up * place.y, LookRotation(ProjectOnPlane(sample.tangent, up), up) * turn);
}

}
