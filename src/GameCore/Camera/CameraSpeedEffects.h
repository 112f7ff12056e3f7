#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::CameraStuff {

/// Widens the follow camera's lens with the tire's speed in m/s. The camera controller updates it.
class CameraSpeedFov {
public:
    void Construct(Engine::Ref<Engine::VirtualCamera> camera) { _camera = camera; }
    void Initialize();
    void UpdateFov(float deltaTime, float tireSpeed);

    void Describe(Engine::Fields& field);

private:
    float _minSpeedToChangeFov = 10;
    float _maxSpeedToClampFov = 30;
    float _maxAddToFov = 30;           // degrees
    float _fovSmoothDampSpeed = 0.3f;  // smoothing time, seconds
    float _velocity = 0;
    float _startFov = 0;
    float _currentFov = 0;
    Engine::Ref<Engine::VirtualCamera> _camera;
};

/// Speed lines: the faster the tire, in m/s, the more of them.
class CameraSpeedTrails final : public Engine::Component {
public:
    void SetTire(Engine::Ref<Tires::TireMovement> tire) { _tire = tire; }

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    Engine::Ref<Engine::ParticleSystem> _particles;
    float _maxEmission = 30;  // particles per second
    float _minTireSpeed = 12;
    float _maxTireSpeed = 30;
    Engine::Ref<Tires::TireMovement> _tire;
};

}
