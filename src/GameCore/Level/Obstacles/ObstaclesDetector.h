#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level::Obstacles {

class Obstacle;

/// The tire's hit box: while the tire rolls, it smashes the obstacles that enter its trigger and brakes the tire.
class ObstaclesDetector final : public Engine::Component {
public:
    Engine::Event<Obstacle&> ObstacleDetected;
    /// Follows `ObstacleDetected` when the obstacle was a rider.
    Engine::Event<Creatures::Creature&> CreatureDetected;

    void Construct(Engine::Ref<Tires::Tire> tire) { _tire = tire; }
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Ref<Tires::Tire> _tire;
};

/// Slows time when the tire hits a rider. Its own, wider trigger notices the riders that are near and has them act up.
class CreaturesSlowTimeDetector final : public Engine::Component {
    using ITimeService = Kestrune::Modules::TimeService::ITimeService;

public:
    static constexpr float DEFAULT_TIME_SCALE = 1;

    /// A rider has come near.
    Engine::Event<Creatures::Creature&> DetectedCreature;

    void Construct(Engine::Ref<ITimeService> timeService, Engine::Ref<ObstaclesDetector> obstaclesDetector);
    void Initialize();
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Describe(Engine::Fields& field) override;
    void OnCreatureDetected();

    float _delayBeforeRestore = 1;  // real seconds
    float _restoreTime = 2;         // real seconds
    float _slowedTimeScale = 0.5f;  // 1 or more: no slow motion

    Engine::Ref<ITimeService> _timeService;
    Engine::Ref<ObstaclesDetector> _obstaclesDetector;
};

/// A trigger that smashes obstacles without the tire, such as the front of a rolling boulder. It pays nothing.
class ObstaclesDestroyer final : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Describe(Engine::Fields& field) override;

    bool _dontCountShutterAsKill = true;
};

}
