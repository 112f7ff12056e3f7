#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Math/Curve.h"
#include "GameCore/Camera/ShakeData.h"
#include "GameCore/Forward.h"

namespace Tolvane2::CameraStuff {

/// Drives the noise of the live virtual camera with the sum of a steady rumble and one decaying jolt. The camera
/// controller updates it.
class CameraShake {
public:
    static constexpr float MAX_SHAKE_POWER = 100;
    static constexpr float DEFAULT_CONSTANT_SHAKE_CHANGE_SPEED = 0.1f;

    void Initialize() { _shakeTime = 1; }
    /// Replaces the running jolt, unless power or time is not above 0.
    void StartShake(float power, float shakeTime);
    void StartShake(ShakeData shakeData) { StartShake(shakeData.Power, shakeData.Time); }
    void SetConstantShake(float constantShakePower, float changeTime);
    void StopShakeImmediate();
    void UpdateShake(float deltaTime);
    /// A camera without noise is not shaken.
    void SetNewVirtualCamera(Engine::Ref<Engine::VirtualCamera> virtualCamera);

    void Describe(Engine::Fields& field);

private:
    float _frequency = 5;
    Engine::Curve _decayCurve = Engine::Curve::EaseInOut(0, 1, 1, 0);
    float _constantShake = 0;
    float _targetConstantShake = 0;
    float _constantShakeChangeSpeed = DEFAULT_CONSTANT_SHAKE_CHANGE_SPEED;  // smoothing time, seconds
    float _velocity = 0;
    float _amplitude = 0;
    float _shakeTime = 1;
    float _passedTime = 0;
    Engine::Ref<Engine::VirtualCamera> _currentVirtualCamera;
    Engine::Ref<Engine::CameraNoise> _cameraShakePerlin;
};

}
