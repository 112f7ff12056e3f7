#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {
class Camera;
class CameraAvoidance;
}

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

/// Gives a second camera the lens and the reach of the main one.
class DepthCameraCopy final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnStart() override { CopyLens(); }
    void OnLateUpdate() override { CopyLens(); }
    void CopyLens();

    Engine::Ref<Engine::Camera> _ownCamera;
    Engine::Ref<Engine::Camera> _cameraToCopy;
};

}
