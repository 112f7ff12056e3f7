/*
 * Counts the life used up, in seconds, and sets the motor's velocity from it. Rolling time and
 * obstacle hits go into the same counter, so a hit brings the fade-out nearer.
 */
#include "GameCore/Tire/Services/TireLifeService.h"

#include "Engine/Engine.h"
#include "GameCore/Level/Obstacles/Obstacle.h"
#include "GameCore/Level/Obstacles/ObstaclesDetector.h"
#include "GameCore/Tire/Tire.h"

using namespace Engine;

namespace Tolvane2::Tires::Properties {

void TireLifeService::Initialize() {
    // Has to be read before the first update, which overwrites the movement's value; fading and
    // restoring both start from this one.
    _initialMotorTargetVelocity = _tire->Movement()->DesiredForwardVelocity();
    _tire->GetObstaclesDetector()->ObstacleDetected.Add(
        this, [this](const Level::Obstacles::Obstacle& obstacle) { TakeHit(obstacle.DecreaseLifeTime()); });
    _tire->RestoredAllValues.Add(this, &TireLifeService::RestoreLife);
}

float TireLifeService::TireLifeTimeLeft() const {
    return std::max(0.0f, _tire->LifeProperty()->TotalLifeTime() - _lifePassedTime);
}

float TireLifeService::TireLifeTimeLeftWithoutDecoy() const {
    return std::max(0.0f, _tire->LifeProperty()->TotalLifeTimeWithoutDecoy() - _lifePassedTime);
}

void TireLifeService::TakeHit(float lifeCost) {
    // A cost of 10 s at a multiplier of 0.7 takes 7 s. The motor follows on the next update while
    // rolling.
    _lifePassedTime += lifeCost * _tire->MassProperty()->DamageLifeMultiplier();
}

void TireLifeService::OnUpdate() {
    if (!_tire->IsAliveAndRolling()) return;
    _lifePassedTime += Time::DeltaTime();
    _tire->Movement()->SetDesiredForwardVelocity(
        _tire->LifeProperty()->CalculateMotorVelocityBasedOnTime(_lifePassedTime, _initialMotorTargetVelocity));
}

void TireLifeService::RestoreLife() {
    _tire->Movement()->SetDesiredForwardVelocity(_initialMotorTargetVelocity);
    _lifePassedTime = 0;
}

}
