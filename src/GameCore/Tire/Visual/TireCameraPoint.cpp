/*
 * Eases a point towards a fixed offset from the tire, late in the frame, and limits how far it may
 * stray.
 */
#include "GameCore/Tire/Visual/TireCameraPoint.h"

#include "Engine/Engine.h"
#include "GameCore/Tire/Tire.h"

using namespace Engine;

namespace Tolvane2::Tires {

void TireCameraPoint::SetTire(Ref<Tire> tire) {
    _tire = tire;
    // The late update uses the tire without a check, so being disabled is what guards a missing
    // one.
    SetEnabled(static_cast<bool>(tire));
}

void TireCameraPoint::Describe(Fields& field) {
    field("_offsetFromCenter", _offsetFromCenter);
    field("_smoothTime", _smoothTime);
    field("_maxDistanceFromTarget", _maxDistanceFromTarget);
}

void TireCameraPoint::OnLateUpdate() {
    const TireMovement& movement = *_tire->Movement();
    const Vector3 target = movement.Position() + movement.TransformOffset(_offsetFromCenter);
    // Dropping the forward part of the lag leaves only sideways and vertical delay, which is then
    // cut to the maximum distance.
    const Vector3 lag = ProjectOnPlane(GetTransform().Position() - target, movement.UnrotatedForward());
    const Vector3 start = target + ClampLength(lag, _maxDistanceFromTarget);
    GetTransform().SetPosition(SmoothDamp(start, target, _velocity, _smoothTime, Time::DeltaTime()));
}

}
