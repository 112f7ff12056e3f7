/*
 * Adds two shakes, a burst that fades along a curve and a constant one that eases to its target,
 * and writes the limited sum to the current camera's noise, if it has one.
 */
#include "GameCore/Camera/CameraShake.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Engine.h"

using namespace Engine;

namespace Tolvane2::CameraStuff {

void CameraShake::StartShake(float power, float shakeTime) {
    if (power <= 0 || shakeTime <= 0) return;
    // A new burst replaces the running one, even a stronger one.
    _amplitude = std::min(power, MAX_SHAKE_POWER);
    _shakeTime = shakeTime;
    _passedTime = 0;
    UpdateShake(0);
}

void CameraShake::SetConstantShake(float constantShakePower, float changeTime) {
    _targetConstantShake = constantShakePower;
    // Serves as the smoothing time in `UpdateShake`, so a larger value changes more slowly.
    _constantShakeChangeSpeed = changeTime;
}

void CameraShake::StopShakeImmediate() {
    _amplitude = _constantShake = _targetConstantShake = _velocity = 0;
    if (_cameraShakePerlin) _cameraShakePerlin->SetAmplitudeGain(0);
}

void CameraShake::UpdateShake(float deltaTime) {
    _passedTime += deltaTime;
    // Half a second into a 2 s burst the curve is read at 0.25; after the end it stays at 1.
    const float decay = _decayCurve.Evaluate(Clamp01(_passedTime / _shakeTime));
    _constantShake = SmoothDamp(_constantShake, _targetConstantShake, _velocity, _constantShakeChangeSpeed, deltaTime);
    if (_cameraShakePerlin)
        _cameraShakePerlin->SetAmplitudeGain(Clamp(_constantShake + decay * _amplitude, 0, MAX_SHAKE_POWER));
}

void CameraShake::SetNewVirtualCamera(Ref<VirtualCamera> virtualCamera) {
    _currentVirtualCamera = virtualCamera;
    _cameraShakePerlin = _currentVirtualCamera->Noise();
    if (_cameraShakePerlin) _cameraShakePerlin->SetFrequencyGain(_frequency);
    UpdateShake(0);
}

void CameraShake::Describe(Fields& field) {
    field("_frequency", _frequency);
    field("_decayCurve", _decayCurve);
}

}
