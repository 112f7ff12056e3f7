/*
 * Three sensors turn the tire's physics state into events and totals. A ray straight down decides
 * whether the tire is grounded and times the present phase, while speed samples taken at intervals
 * reveal impacts. The distance calculator asks the ground checker which phase holds, so each of
 * its steps is booked by the latest ray result.
 */
#include "GameCore/Tire/TireSensors.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "GameCore/Tire/Tire.h"

using namespace Engine;

namespace Tolvane2::Tires {

void GroundChecker::UpdateGrounded(float deltaTime) {
    const auto ground = Physics::Raycast(GetTransform().Position(), -UP, _checkDistance, _layersToCheck);
    // An empty optional compares unequal to both true and false, which is why the first call
    // raises an event either way.
    const bool hasChanged = std::exchange(_isGrounded, ground.has_value()) != ground.has_value();
    if (ground) {
        _groundTime += deltaTime;
        if (hasChanged) {
            Landed.Raise(ground->point);
            // The flight time goes out before the reset below; reset first, and each landing would
            // report 0 seconds.
            LandedWithTime.Raise(ground->point, _flyingTime);
        }
        _flyingTime = 0;
    } else {
        _flyingTime += deltaTime;
        if (hasChanged) StartedFlying.Raise();
        _groundTime = 0;
    }
}

void GroundChecker::Describe(Fields& field) {
    field("_checkDistance", _checkDistance);
    field("_layersToCheck", _layersToCheck);
}

void CollisionDetector::Describe(Fields& field) {
    field("_timeStamp", _timeStamp);
    field("_velocityDifferenceToDetectImpact", _velocityDifferenceToDetectImpact);
}

void CollisionDetector::OnUpdate() {
    _stampPassedTime += Time::DeltaTime();
    if (_stampPassedTime < _timeStamp) return;
    _stampPassedTime = 0;

    const TireMovement& movement = *_tire->Movement();
    // Only lengths are compared, so a turn at constant speed is no impact. A drop from 12 to 9 m/s
    // gives 3, and speeding up gives a negative number.
    const float impact = glm::length(_lastRecordedVelocity) - movement.VelocityMagnitude();
    if (impact >= _velocityDifferenceToDetectImpact) ImpactDetected.Raise(*_tire, impact);
    _lastRecordedVelocity = movement.Velocity();
}

// Each member is built from the one before it, so this relies on their order of declaration in the
// class.
DistanceCalculator::DistanceCalculator(Ref<Tire> tire)
    : _tire(tire), _movement(tire->Movement()), _groundChecker(_movement->GetGroundChecker()) {}

void DistanceCalculator::UpdateDistance() {
    const Vector3 position = GroundPosition();
    // Without Initialize first, this step would be measured from the world origin.
    const float step = glm::distance(position, std::exchange(_previousFramePosition, position));
    _traveledDistance += step;
    if (IsHighSpeed()) _highSpeedTraveledDistance += step;
    if (IsFlying()) _airTraveledDistance += step;
    if (IsDrifting()) _driftTraveledDistance += step;
}

void DistanceCalculator::ClearTraveledDistance() {
    _traveledDistance = _airTraveledDistance = _driftTraveledDistance = _highSpeedTraveledDistance = 0;
}

bool DistanceCalculator::IsDrifting() const { return _groundChecker->IsGrounded() && _movement->IsDrifting(); }
bool DistanceCalculator::IsHighSpeed() const { return _movement->VelocityMagnitude() >= _tire->HighVelocity(); }
// Height is multiplied away, so a fall or a climb adds no metres by itself.
Vector3 DistanceCalculator::GroundPosition() const { return _tire->Position() * Vector3(1, 0, 1); }

}
