#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tires {

class Tire;

/// A turntable that follows the tire and carries the death camera, which goes live when a run is over for good.
class TireDeathAnimationService final : public Engine::Component {
public:
    void Construct(Engine::Ref<Tire> tire, Engine::Ref<Level::ITireRevive> tireRevive,
                   Engine::Ref<CameraStuff::ICameraController> cameraController);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;
    void StartOrbit();

    Engine::Ref<Engine::VirtualCamera> _deathCamera;
    float _cameraChangeTime = 1;    // seconds
    float _rotationGrowSpeed = 10;  // degrees per second squared
    float _rotationSpeed = 50;      // degrees per second
    float _moveSmoothTime = 0.2f;   // seconds
    float _currentRotationSpeed = 0;
    Engine::Vector3 _velocity{0};
    Engine::Ref<Tire> _tire;
    Engine::Ref<Level::ITireRevive> _tireRevive;
    Engine::Ref<CameraStuff::ICameraController> _cameraController;
};

}
