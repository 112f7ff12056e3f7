/*
 * Three independent helpers: one switches obstacle avoidance by a nearby overlap test, one swings
 * a camera up over walls, and one copies a lens from camera to camera.
 */
#include "GameCore/Camera/CameraHelpers.h"

#include "Engine/Cameras/CameraDriver.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"

using namespace Engine;

namespace Tolvane2::CameraStuff {

void CameraCollider::Describe(Fields& field) {
    field("_cameraCollider", _cameraCollider);
    field("_radius", _radius);
    field("_layers", _layers);
    field("_timeWithoutCollisionToDisable", _timeWithoutCollisionToDisable);
}

void CameraCollider::OnStart() { _cameraCollider->SetAvoidObstacles(false); }

void CameraCollider::OnUpdate() {
    // Room for one hit is enough, since only whether there is one matters.
    std::array<Ref<Collider>, 1> nearby;
    if (Physics::OverlapSphere(GetTransform().Position(), _radius, nearby, _layers) > 0) {
        _cameraCollider->SetAvoidObstacles(true);
        _timeSinceLastCollision = 0;
    } else {
        _timeSinceLastCollision += Time::DeltaTime();
    }
    // Each contact sets the time back to 0, so avoidance outlasts the last one by the set time and
    // does not flicker at the edge of the radius.
    if (_timeSinceLastCollision >= _timeWithoutCollisionToDisable) _cameraCollider->SetAvoidObstacles(false);
}

void CameraCrane::Describe(Fields& field) {
    field("_layers", _layers);
    field("_smoothTime", _smoothTime);
}

void CameraCrane::OnCreate() {
    _restPosition = GetTransform().LocalPosition();
    _restRotation = GetTransform().LocalRotation();
}

void CameraCrane::OnLateUpdate() {
    _lift = SmoothDamp(_lift, NeededLift(), _liftVelocity, _smoothTime, Time::DeltaTime());
    // The axis is level and square to the rest offset, so a positive angle lifts the camera. The
    // offset must not be vertical, or there is no such axis. Position and rotation take the same
    // swing, which keeps the aim.
    const Quaternion swing = AngleAxis(_lift, Normalized(glm::cross(_restPosition, UP)));
    GetTransform().SetLocalPosition(swing * _restPosition);
    GetTransform().SetLocalRotation(swing * _restRotation);
}

float CameraCrane::NeededLift() const {
    const Transform& pivot = *GetTransform().Parent();
    const Vector3 reach = pivot.Rotation() * ProjectOnPlane(_restPosition, UP);
    const auto wall = Physics::Raycast(pivot.Position(), reach, glm::length(reach), _layers);
    if (!wall) return 0;
    const auto elevationAt = [radius = glm::length(_restPosition)](float distance) {
        return std::acos(Clamp01(distance / radius)) * RAD_TO_DEG;
    };
    // The lift brings the camera's horizontal distance down to the wall's. Resting 4 out and 3 up,
    // the radius is 5 and the elevation 36.9°; a wall at 2.5 needs 60°, so the lift is 23.1°.
    return elevationAt(wall->distance) - elevationAt(glm::length(reach));
}

void DepthCameraCopy::Describe(Fields& field) {
    field("_ownCamera", _ownCamera);
    field("_cameraToCopy", _cameraToCopy);
}

void DepthCameraCopy::OnStart() {
    CopyLens();
    World::Get<VirtualCameras>().Moved.Add(this, [this] {
        // The subscription stays while the component is disabled, so the handler has to check.
        if (IsActiveAndEnabled()) CopyLens();
    });
}

void DepthCameraCopy::CopyLens() {
    _ownCamera->SetFieldOfView(_cameraToCopy->FieldOfView());
    _ownCamera->SetFarClipPlane(_cameraToCopy->FarClipPlane());
}

}
