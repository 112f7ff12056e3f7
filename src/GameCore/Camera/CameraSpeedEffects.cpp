/*
 * Turns tire speed into two separate camera effects. The field of view eases towards its target
 * when UpdateFov is called from outside, while the trails read the tire in their own update and
 * follow it without smoothing.
 */
#include "GameCore/Camera/CameraSpeedEffects.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"
#include "GameCore/Tire/TireMovement.h"

using namespace Engine;

namespace Tolvane2::CameraStuff {

// The lens as it stands becomes the base for all widening, so this must run after Construct and
// before the first UpdateFov.
void CameraSpeedFov::Initialize() { _startFov = _currentFov = _camera->FieldOfView(); }

void CameraSpeedFov::UpdateFov(float deltaTime, float tireSpeed) {
    // With the default range of 10 to 30, a speed of 20 gives a share of 0.5, so the target lies
    // 15 degrees above the start.
    const float share =
        tireSpeed > _maxSpeedToClampFov ? 1 : InverseLerp(_minSpeedToChangeFov, _maxSpeedToClampFov, tireSpeed);
    _currentFov = SmoothDamp(_currentFov, _startFov + _maxAddToFov * share, _velocity, _fovSmoothDampSpeed, deltaTime);
    _camera->SetFieldOfView(_currentFov);
}

void CameraSpeedFov::Describe(Fields& field) {
    field("_minSpeedToChangeFov", _minSpeedToChangeFov);
    field("_maxSpeedToClampFov", _maxSpeedToClampFov);
    field("_maxAddToFov", _maxAddToFov);
    field("_fovSmoothDampSpeed", _fovSmoothDampSpeed);
}

void CameraSpeedTrails::Describe(Fields& field) {
    field("_particles", _particles);
    field("_maxEmission", _maxEmission);
    field("_minTireSpeed", _minTireSpeed);
    field("_maxTireSpeed", _maxTireSpeed);
}

void CameraSpeedTrails::OnUpdate() {
    if (!_tire) return;
    _particles->SetEmissionRate(_maxEmission * InverseLerp(_minTireSpeed, _maxTireSpeed, _tire->VelocityMagnitude()));
}

}
