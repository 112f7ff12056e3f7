/*
 * Shaking runs in two stages. Landings, losses of speed and high speed raise a target value that
 * drains at a steady rate, and a smoothed value follows it. The smoothed value's share of the
 * maximum scales the authored rotation, so the model leans in gently and eases back.
 */
#include "GameCore/Tire/Visual/FakeTireShaking.h"

#include "Engine/Engine.h"
#include "GameCore/Tire/Tire.h"

using namespace Engine;

namespace Tolvane2::Tires {

void FakeTireShaking::Describe(Fields& field) {
    field("_tire", _tire);
    field("_maxShakingRotation", _maxShakingRotation);
    field("_maxAccumulatedDifference", _maxAccumulatedDifference);
    field("_rotationSmoothSpeed", _rotationSmoothSpeed);
    field("_velocityChangeMultiplier", _velocityChangeMultiplier);
    field("_shakingDecoy", _shakingDecoy);
    field("_landVelocityMultiplier", _landVelocityMultiplier);
    field("_constantDifferenceAboveSpeed", _constantDifferenceAboveSpeed);
    field("_maxAboveSpeedToConstantShake", _maxAboveSpeedToConstantShake);
}

void FakeTireShaking::OnStart() {
    _tire->Movement()->GetGroundChecker()->Landed.Add(
        this, [this] { Accumulate(std::abs(_tire->Movement()->Velocity().y) * _landVelocityMultiplier); });
    // Death clears only the target, so the model still swings back smoothly, while a teleport
    // snaps it upright at once.
    _tire->Died.Add(this, [this] { _targetAccumulatedDifference = 0; });
    _tire->Teleported.Add(this, &FakeTireShaking::Reset);
}

void FakeTireShaking::OnUpdate() {
    const float seconds = Time::DeltaTime();
    const float speed = _tire->Movement()->VelocityMagnitude();
    // The exchange stores the new speed and yields the old one. A gain in speed comes out negative
    // and is ignored.
    const float speedLost = std::exchange(_previousFrameVelocityMagnitude, speed) - speed;
    if (speedLost > 0) Accumulate(speedLost * _velocityChangeMultiplier);
    // With the defaults this adds 2 per second while the decay below takes 1, so the target climbs
    // by 1 per second and then hovers around 2, a fifth of the maximum, or about 2 degrees.
    if (speed > _maxAboveSpeedToConstantShake && _targetAccumulatedDifference < _constantDifferenceAboveSpeed)
        Accumulate(seconds * _constantDifferenceAboveSpeed);

    _targetAccumulatedDifference = MoveTowards(_targetAccumulatedDifference, 0, seconds * _shakingDecoy);
    _currentAccumulatedDifference = SmoothDamp(_currentAccumulatedDifference, _targetAccumulatedDifference, _velocity,
                                               _rotationSmoothSpeed, seconds);
    const float share = InverseLerp(0, _maxAccumulatedDifference, _currentAccumulatedDifference);
    GetTransform().SetLocalEulerAngles(_maxShakingRotation * share);
}

void FakeTireShaking::Accumulate(float difference) {
    // The cap keeps a series of hard hits from storing up a shake that would take longer to drain
    // than one at the maximum.
    _targetAccumulatedDifference = std::min(_targetAccumulatedDifference + difference, _maxAccumulatedDifference);
}

void FakeTireShaking::Reset() {
    // With the previous speed at zero, the next frame can't mistake the jump for a loss of speed.
    _velocity = _currentAccumulatedDifference = _targetAccumulatedDifference = _previousFrameVelocityMagnitude = 0;
    GetTransform().SetLocalRotation(Quaternion());
}

}
