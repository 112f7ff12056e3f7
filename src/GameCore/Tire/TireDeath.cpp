/*
 * Decides when a slow or lost tire dies, topples it afterwards, and swaps its collision shapes.
 * While the tire rolls, UpdateDeathTimer compares the time spent dying with a limit that itself
 * drifts between a slow and a fast value, and calls Tire::Die once it is reached. From then on
 * UpdateDeathPush applies a growing torque until the tire lies nearly flat. Both clocks run until
 * ResetTimer clears them.
 */
#include "GameCore/Tire/TireDeath.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Utility/LayersUtility.h"

using namespace Engine;

namespace Tolvane2::Tires {

void TireDeath::UpdateDeathTimer(float deltaTime) {
    const float speed = _tire->Movement()->VelocityMagnitude();
    // The limit slides instead of jumping. With the defaults, a tire that drops below 2 m/s sees
    // it go from 5 s to 2 s at 3 s per second, which takes one second.
    _currentDeathTimer = MoveTowards(_currentDeathTimer, GetTargetDeathTimer(speed), _timerChangeSpeed * deltaTime);
    const bool isDying = speed < _minSpeedToStartDeath || !IsInWorldBounds();
    // The time must be unbroken: a single frame at sufficient speed and above ground sets it back
    // to 0.
    _deathPassedTime = isDying ? _deathPassedTime + deltaTime : 0;
    if (_deathPassedTime >= _currentDeathTimer) _tire->Die();
}

void TireDeath::UpdateDeathPush(float deltaTime) {
    const TireMovement& movement = *_tire->Movement();
    const Vector3 axle = movement.UnrotatedRight();
    // An upright tire has a level axle, 90 degrees from the vertical; lying flat on either side
    // brings the smaller angle near 0. Below 30 degrees the push stops, and so does its clock.
    if (std::min(Angle(axle, UP), Angle(-axle, UP)) < _angleToDisablePush) return;
    _deathPushPassedTime += deltaTime;
    // Halfway through the build-up, at 1.5 s of 3, the default torque is 15, midway between 5 and
    // 25.
    const float power = Lerp(_minDeathPushPower, _maxDeathPushPower, _deathPushPassedTime / _totalTimeToMaxPush);
    movement.RigidBody()->AddTorque(movement.UnrotatedForward() * power);
}

float TireDeath::GetTargetDeathTimer(float speed) const {
    const bool isMotorSpent = _tire->Movement()->DesiredForwardVelocity() <= _accelerationVelocityToFastDie;
    // The || binds tighter than the ?:, so either cause alone selects the short limit.
    return speed < _fastDeathSpeed || isMotorSpent ? _fastDeathTimer : _slowDeathTimer;
}

bool TireDeath::IsInWorldBounds() const {
    const LayerMask ground = Helpers::LayersUtility::EnvironmentRoadLayer();
    return Physics::SphereCast(_tire->Position(), SPHERE_RADIUS, -UP, _boundsRayLength, ground).has_value();
}

void TireDeath::Describe(Fields& field) {
    field("_boundsRayLength", _boundsRayLength);
    field("_minSpeedToStartDeath", _minSpeedToStartDeath);
    field("_fastDeathSpeed", _fastDeathSpeed);
    field("_accelerationVelocityToFastDie", _accelerationVelocityToFastDie);
    field("_slowDeathTimer", _slowDeathTimer);
    field("_fastDeathTimer", _fastDeathTimer);
    field("_timerChangeSpeed", _timerChangeSpeed);
    field("_minDeathPushPower", _minDeathPushPower);
    field("_maxDeathPushPower", _maxDeathPushPower);
    field("_totalTimeToMaxPush", _totalTimeToMaxPush);
    field("_angleToDisablePush", _angleToDisablePush);
}

void TireCollider::SetCanTopple(bool canTopple) {
    _mainCollider->SetEnabled(!canTopple);
    _topplingCollider->SetEnabled(canTopple);
}

void TireCollider::Describe(Fields& field) {
    field("_mainCollider", _mainCollider);
    field("_topplingCollider", _topplingCollider);
    field("_defaultFrictionMaterial", _defaultFrictionMaterial);
    field("_highFrictionMaterial", _highFrictionMaterial);
}

// The disabled shape gets the material too, so a later swap does not change the grip.
void TireCollider::Apply(const std::shared_ptr<PhysicsMaterial>& material) {
    _mainCollider->SetMaterial(material);
    _topplingCollider->SetMaterial(material);
}

}
