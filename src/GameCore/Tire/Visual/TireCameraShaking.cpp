/*
 * Feeds the camera's shake from two sides. The constant shake is set anew in each frame from the
 * speed alone, while landings and impacts arrive as events and become short jolts through one
 * shared gate.
 */
#include "GameCore/Tire/Visual/TireCameraShaking.h"

#include "Engine/Engine.h"
#include "GameCore/Camera/ICameraController.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Utility/MathUtility.h"

using namespace Engine;
using Tolvane2::CameraStuff::CameraShake;
using Tolvane2::Utilities::MathUtility::RemapClamped;

namespace Tolvane2::Tires {

void TireCameraShaking::Describe(Fields& field) {
    field("_tire", _tire);
    field("_speedToStartShake", _speedToStartShake);
    field("_maxSpeedToMaxShake", _maxSpeedToMaxShake);
    field("_maxSpeedCameraShake", _maxSpeedCameraShake);
    field("_landShakePower", _landShakePower);
    field("_maxLandShakePower", _maxLandShakePower);
    field("_landShakeTime", _landShakeTime);
    field("_minImpactToStartShake", _minImpactToStartShake);
    field("_maxImpactToStartShake", _maxImpactToStartShake);
    field("_minImpactShakePower", _minImpactShakePower);
    field("_maxImpactPowerShake", _maxImpactPowerShake);
    field("_impactShakeTime", _impactShakeTime);
}

void TireCameraShaking::OnStart() {
    _tire->Movement()->GetGroundChecker()->LandedWithTime.Add(this, [this](Vector3, float airTime) {
        // Power grows with the flight: 3 seconds in the air give 3, and with the defaults the cap
        // holds from 10 seconds on.
        Jolt(std::min(_landShakePower * airTime, _maxLandShakePower), _landShakeTime);
    });
    _tire->GetCollisionDetector()->ImpactDetected.Add(this, &TireCameraShaking::OnImpact);
}

void TireCameraShaking::OnUpdate() {
    const float speed = _tire->Movement()->VelocityMagnitude();
    // At 21.5 m/s, halfway between 18 and 25, the power is 0.5. Below the start speed it is 0, and
    // writing that too lets the rumble die down.
    const float power = RemapClamped(speed, _speedToStartShake, _maxSpeedToMaxShake, 0, _maxSpeedCameraShake);
    _tire->CameraController()->Shake().SetConstantShake(power, CameraShake::DEFAULT_CONSTANT_SHAKE_CHANGE_SPEED);
}

void TireCameraShaking::Jolt(float power, float seconds) const {
    // Landings and impacts both pass here, so neither jolts the camera unless the tire is alive
    // and rolling.
    if (_tire->IsAliveAndRolling()) _tire->CameraController()->Shake().StartShake(power, seconds);
}

void TireCameraShaking::OnImpact(Tire&, float strength) const {
    if (strength < _minImpactToStartShake) return;
    // An impact of 9 lies halfway between 3 and 15 and gives 8, halfway between 1 and 15. One
    // right at the threshold already gives the minimum power of 1.
    const float power = RemapClamped(strength, _minImpactToStartShake, _maxImpactToStartShake, _minImpactShakePower,
                                     _maxImpactPowerShake);
    Jolt(power, _impactShakeTime);
}

}
