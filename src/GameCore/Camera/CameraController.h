#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Camera/CameraSpeedEffects.h"
#include "GameCore/Camera/ICameraController.h"
#include "GameCore/Forward.h"

namespace Tolvane2::CameraStuff {

/// Keeps one virtual camera live at a time, and runs the speed field of view and the shake after every update. It sits
/// on the main camera, whose heading is the frame that the tire is steered in.
///
/// While the tire is frozen and the follow camera is live, as when a revive carries the tire back onto the road from
/// the side, the follow camera swings about the camera point until it is behind the tire's heading (63% of the way in
/// 0.18 s). Otherwise the tire would set off steered towards where it was carried from.
class CameraController final : public Engine::Component, public ICameraController {
public:
    void Construct(Engine::Ref<Tires::Tire> mainTire) { _mainTire = mainTire; }
    /// Activates no camera.
    void Initialize();

    Engine::Vector3 VerticalForward() const override;
    Engine::Vector3 VerticalRight() const override;
    Engine::Quaternion CameraRotation() const override;
    CameraShake& Shake() override { return _shake; }
    Engine::Ref<Engine::VirtualCamera> TireFollowCamera() const override { return _tireFollowCamera; }
    void ActivateCamera(Engine::Ref<Engine::VirtualCamera> newCamera, float blendTime,
                        bool forceOverride = false) override;
    void SetBlendTime(float blendTime) override;
    Engine::Vector3 ScreenToViewportPoint(Engine::Vector3 screenPoint) const override;
    Engine::Vector3 WorldToViewportPoint(Engine::Vector3 worldPosition) const override;

private:
    void Describe(Engine::Fields& field) override;
    void OnLateUpdate() override;
    void SwingBehindTire();

    Engine::Ref<Engine::Camera> _mainCamera;
    Engine::Ref<Engine::CameraDriver> _cameraDriver;
    Engine::Ref<Engine::VirtualCamera> _tireFollowCamera;
    Engine::Ref<Tires::TireCameraPoint> _tireCameraPoint;
    int _activeCameraPriority = 10;
    Engine::Ref<CameraSpeedTrails> _speedTrails;
    CameraSpeedFov _speedFov;
    CameraShake _shake;
    Engine::Ref<Tires::Tire> _mainTire;
    int _originalCameraPriority = 0;
    Engine::Ref<Engine::VirtualCamera> _activeCamera;
};

}
