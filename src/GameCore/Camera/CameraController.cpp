/*
 * Hands the live role from one virtual camera to another by priority and enabled state, and moves
 * the shake along with it. After each update it feeds the tire's speed to the field of view,
 * advances the shake and, while the tire is frozen, swings the follow camera behind it.
 * `Construct` must come before `Initialize`, which reads the tire.
 */
#include "GameCore/Camera/CameraController.h"

#include "Engine/Cameras/CameraDriver.h"
#include "Engine/Core/Screen.h"
#include "Engine/Engine.h"
#include "Engine/Render/Camera.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/Visual/TireCameraPoint.h"

using namespace Engine;

namespace Tolvane2::CameraStuff {

void CameraController::Initialize() {
    Transform& point = _tireCameraPoint->GetTransform();
    // Without a parent, the point and the follow camera no longer inherit the motion of the
    // objects they were placed under.
    point.SetParent(nullptr);
    _tireFollowCamera->GetTransform().SetParent(nullptr);
    _tireCameraPoint->SetTire(_mainTire);

    _speedTrails->SetTire(_mainTire->Movement());
    _speedFov.Construct(_tireFollowCamera);
    _speedFov.Initialize();

    _tireFollowCamera->SetFollow(point);
    _tireFollowCamera->SetLookAt(point);
    _shake.Initialize();
    _shake.SetNewVirtualCamera(_tireFollowCamera);
}

// Flattening shortens the vector when the camera looks down, so it is brought back to length 1.
Vector3 CameraController::VerticalForward() const { return Normalized(ProjectOnPlane(GetTransform().Forward(), UP)); }
Vector3 CameraController::VerticalRight() const { return Normalized(ProjectOnPlane(GetTransform().Right(), UP)); }
Quaternion CameraController::CameraRotation() const { return _mainCamera->GetTransform().Rotation(); }

void CameraController::ActivateCamera(Ref<VirtualCamera> newCamera, float blendTime, bool forceOverride) {
    // Forcing the live camera runs the whole handover on it: it gets its own priority back first,
    // so the value saved below is not the raised one.
    if (newCamera == _activeCamera && !forceOverride) return;
    SetBlendTime(blendTime);
    if (_activeCamera) {
        _activeCamera->SetEnabled(false);
        _activeCamera->SetPriority(_originalCameraPriority);
    }
    _shake.SetNewVirtualCamera(newCamera);
    _originalCameraPriority = newCamera->Priority();
    _activeCamera = newCamera;
    newCamera->SetPriority(_activeCameraPriority);
    newCamera->SetEnabled(true);
}

void CameraController::SetBlendTime(float blendTime) { _cameraDriver->SetDefaultBlendTime(std::max(blendTime, 0.0f)); }

Vector3 CameraController::ScreenToViewportPoint(Vector3 screenPoint) const {
    // The size is held to at least 1, so an empty screen does not divide by zero. On a screen 1920
    // wide, x = 960 gives 0.5; z passes unchanged.
    return screenPoint / Vector3(glm::max(World::Get<Screen>().Size(), Vector2(1)), 1);
}

Vector3 CameraController::WorldToViewportPoint(Vector3 worldPosition) const {
    return _mainCamera->WorldToViewportPoint(worldPosition);
}

void CameraController::Describe(Fields& field) {
    field("_mainCamera", _mainCamera);
    field("_cameraDriver", _cameraDriver);
    field("_tireFollowCamera", _tireFollowCamera);
    field("_tireCameraPoint", _tireCameraPoint);
    field("_activeCameraPriority", _activeCameraPriority);
    field("_speedTrails", _speedTrails);
    field("_speedFov", _speedFov);
    field("_shake", _shake);
}

void CameraController::OnLateUpdate() {
    if (!_mainTire) return;
    _speedFov.UpdateFov(Time::DeltaTime(), _mainTire->Movement()->VelocityMagnitude());
    _shake.UpdateShake(Time::DeltaTime());
    // A revive tows the camera sideways, and the tire would be steered that way once it rolls again.
    if (_mainTire->IsFrozen() && _mainTire->GetSceneObject().IsActiveSelf() && _tireFollowCamera->IsEnabled())
        SwingBehindTire();
}

void CameraController::SwingBehindTire() {
    constexpr float SWING_TIME = 0.18f;  // seconds to make up 63% of the way
    Transform& camera = _tireFollowCamera->GetTransform();
    const Vector3 point = _tireCameraPoint->GetTransform().Position();
    const Vector3 arm = camera.Position() - point;
    // Both directions are laid flat, so only the heading counts; the angle is 0 when the camera is
    // straight behind the tire.
    const float angle =
        SignedAngle(ProjectOnPlane(-arm, UP), ProjectOnPlane(_mainTire->GetTransform().Forward(), UP), UP);
    // The exponential share makes the swing independent of the frame rate: a frame of 1/60 s
    // covers about 9% of the remaining angle. Turning the arm about the vertical keeps the
    // camera's distance and height.
    camera.SetPosition(point + AngleAxis(angle * (1 - std::exp(-Time::DeltaTime() / SWING_TIME)), UP) * arm);
}

}
