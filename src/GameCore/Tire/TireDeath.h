#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tires {

class Tire;

/// Ends a run when the tire stays too slow, or above nothing, for too long, and then tips it over. The tire updates it.
/// Speeds are m/s and times seconds.
class TireDeath final : public Engine::Component {
public:
    static constexpr float SPHERE_RADIUS = 0.1f;

    void Construct(Engine::Ref<Tire> tire) { _tire = tire; }
    void Initialize() { _currentDeathTimer = _slowDeathTimer; }
    void UpdateDeathTimer(float deltaTime);
    void UpdateDeathPush(float deltaTime);
    void ResetTimer() { _deathPassedTime = _deathPushPassedTime = 0; }

    /// Short for a tire that all but stands or whose motor is spent.
    float GetTargetDeathTimer(float speed) const;
    /// There is road or land below.
    bool IsInWorldBounds() const;
    float MinSpeedToStartDeath() const { return _minSpeedToStartDeath; }

private:
    void Describe(Engine::Fields& field) override;

    float _boundsRayLength = 1000;  // metres
    float _minSpeedToStartDeath = 5;
    float _fastDeathSpeed = 2;
    float _accelerationVelocityToFastDie = 10;
    float _slowDeathTimer = 5;
    float _fastDeathTimer = 2;
    float _timerChangeSpeed = 3;   // seconds per second
    float _minDeathPushPower = 5;  // newton metres
    float _maxDeathPushPower = 25;
    float _totalTimeToMaxPush = 3;
    float _angleToDisablePush = 30;  // degrees between the axle and the vertical
    float _deathPassedTime = 0;
    Engine::Ref<Tire> _tire;
    float _currentDeathTimer = 0;
    float _deathPushPassedTime = 0;
};

/// The tire's solid shape and its grip. It drives as a ball, which no seam in the road can trip, and falls as a disc:
/// the tire swaps the ball for the disc (`SetCanTopple`) when it dies, so that the death push can lay it flat, and back
/// when it is revived. Both shapes always have the same friction.
class TireCollider final : public Engine::Component {
public:
    void ActivateDefaultFriction() { Apply(_defaultFrictionMaterial); }
    void ActivateHighFrictionMaterial() { Apply(_highFrictionMaterial); }
    void SetCanTopple(bool canTopple);

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override { ActivateDefaultFriction(); }
    void Apply(const std::shared_ptr<Engine::PhysicsMaterial>& material);

    Engine::Ref<Engine::Collider> _mainCollider;
    Engine::Ref<Engine::Collider> _topplingCollider;
    std::shared_ptr<Engine::PhysicsMaterial> _defaultFrictionMaterial;
    std::shared_ptr<Engine::PhysicsMaterial> _highFrictionMaterial;
};

}
