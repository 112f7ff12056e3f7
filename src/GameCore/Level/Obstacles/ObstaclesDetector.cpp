/*
 * Smashes the obstacles that enter a trigger and lets time slow down when the tire hits a rider.
 * ObstaclesDetector breaks the obstacle, brakes the tire, shakes the camera and then raises its
 * events; CreaturesSlowTimeDetector hears of riders through them once Initialize has subscribed
 * it. ObstaclesDestroyer breaks obstacles with no tire involved. Two triggers may meet one
 * obstacle in the same step, and since Shutter switches it off, only the first finds it standing.
 */
#include "GameCore/Level/Obstacles/ObstaclesDetector.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "GameCore/Camera/CameraShake.h"
#include "GameCore/Camera/ICameraController.h"
#include "GameCore/Creatures/Creature.h"
#include "GameCore/Creatures/CreatureAnimations.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireMovement.h"
#include "GameModules/Core/TimeService/TimeService.h"

namespace Tolvane2::Level::Obstacles {

using namespace Engine;
using Creatures::Creature;

namespace {

constexpr float MAX_LOST_SPEED = 40;  // m/s, since the remote configuration can set any multiplier

/// Null also for one that another trigger has smashed in the same physics step.
Ref<Obstacle> StandingObstacleOf(const Collider& collider) {
    return collider.GetSceneObject().IsActiveInHierarchy() ? collider.GetComponent<Obstacle>() : nullptr;
}

}

void ObstaclesDetector::OnTriggerEnter(Collider& other) {
    const Ref<Obstacle> obstacle = StandingObstacleOf(other);
    if (!obstacle || !_tire->IsAliveAndRolling()) return;

    Tires::TireMovement& movement = *_tire->Movement();
    // Read before the braking, so that the fragments fly with the speed of the impact and the
    // brake acts along the same direction.
    const Vector3 velocity = movement.Velocity();
    obstacle->Shutter(_tire->Position(), velocity, movement.UnrotatedForward());

    // A slow force of 2 with a multiplier of 3 takes 6 m/s; with a multiplier of 30 it would take
    // 60 and is held at 40.
    const float lostSpeed =
        std::min(MAX_LOST_SPEED, obstacle->SlowForce() * _tire->MassProperty()->ObstacleSlowMultiplier());
    // VelocityChange ignores the mass, so a heavy tire loses just as much speed.
    movement.AddForce(-Normalized(velocity) * lostSpeed, ForceMode::VelocityChange);
    _tire->CameraController()->Shake().StartShake(obstacle->GetShakeData());

    // Listeners get an obstacle that is already switched off, but its coins, sound and lifetime
    // cost can still be read.
    ObstacleDetected.Raise(*obstacle);
    if (const Ref<Creature> creature = obstacle.As<Creature>()) CreatureDetected.Raise(*creature);
}

void CreaturesSlowTimeDetector::Describe(Fields& field) {
    field("_delayBeforeRestore", _delayBeforeRestore);
    field("_restoreTime", _restoreTime);
    field("_slowedTimeScale", _slowedTimeScale);
}

void CreaturesSlowTimeDetector::Construct(Ref<ITimeService> timeService, Ref<ObstaclesDetector> obstaclesDetector) {
    _timeService = timeService;
    _obstaclesDetector = obstaclesDetector;
}

void CreaturesSlowTimeDetector::Initialize() {
    _obstaclesDetector->CreatureDetected.Add(this, &CreaturesSlowTimeDetector::OnCreatureDetected);
}

void CreaturesSlowTimeDetector::OnCreatureDetected() {
    if (_slowedTimeScale >= DEFAULT_TIME_SCALE) return;
    _timeService->SetTimeScaleImmediate(_slowedTimeScale);
    // With the default values time stays at half speed for one second and climbs back over two.
    _timeService->AnimateToTimeScale(DEFAULT_TIME_SCALE, _restoreTime, _delayBeforeRestore);
}

void CreaturesSlowTimeDetector::OnTriggerEnter(Collider& other) {
    const Ref<Creature> creature = other.GetComponent<Creature>();
    if (!creature) return;
    if (const auto animations = creature->GetComponentInChildren<Creatures::CreatureAnimations>())
        animations->PlayRandomAnimation();
    DetectedCreature.Raise(*creature);
}

void ObstaclesDestroyer::Describe(Fields& field) { field("_dontCountShutterAsKill", _dontCountShutterAsKill); }

void ObstaclesDestroyer::OnTriggerEnter(Collider& other) {
    const Ref<Obstacle> obstacle = StandingObstacleOf(other);
    if (!obstacle) return;
    // Done before Shutter, which reads the flag. Other obstacles keep theirs and still report.
    if (_dontCountShutterAsKill && obstacle.As<Creature>()) obstacle->SetInvokeShuttered(false);
    const Vector3 forward = GetTransform().Forward();
    // The unit forward stands in for a tire's velocity, so a fragment straight ahead with a push
    // of 6 leaves at 7 m/s.
    obstacle->Shutter(GetTransform().Position(), forward, forward);
}

}
