#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"
#include "GameCore/Forward.h"

namespace Tolvane2::CameraStuff {

/// Keeps a virtual camera's obstacle avoidance on only while something is close to it.
class CameraCollider final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<Engine::CameraAvoidance> _cameraCollider;
    float _radius = 0.5f;  // metres
    Engine::LayerMask _layers;
    float _timeWithoutCollisionToDisable = 0.5f;  // seconds
    float _timeSinceLastCollision = 0;
};

/// Keeps a camera that stands beside its parent on this side of the road's walls, where no fence or bush is in the way:
/// it rises on a circle around the parent until it is clear, and keeps its distance and its aim.
class CameraCrane final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    void OnLateUpdate() override;
    float NeededLift() const;

    Engine::LayerMask _layers;
    float _smoothTime = 0.15f;  // seconds
    Engine::Vector3 _restPosition{};
    Engine::Quaternion _restRotation{};
    float _lift = 0;  // degrees
    float _liftVelocity = 0;
};

/// Gives a second camera the lens and the reach of the main one, when it starts and every frame once the virtual
/// cameras have set the main one's lens: copied in `OnLateUpdate`, the lens would be a frame late at every cut and
/// zoom.
class DepthCameraCopy final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void CopyLens();

    Engine::Ref<Engine::Camera> _ownCamera;
    Engine::Ref<Engine::Camera> _cameraToCopy;
};

}
