#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tires::Properties {

/// The seconds of life of the present launch.
class ITireLifeService {
public:
    virtual float LifePassedTime() const = 0;
    /// Until the motor has faded out altogether.
    virtual float TireLifeTimeLeft() const = 0;

protected:
    ~ITireLifeService() = default;
};

/// Uses up the tire's life as it rolls and hits things, and fades the motor out when none is left.
class TireLifeService final : public Engine::Component, public ITireLifeService {
public:
    void Construct(Engine::Ref<Tire> tire) { _tire = tire; }
    void Initialize();

    float LifePassedTime() const override { return _lifePassedTime; }
    float TireLifeTimeLeft() const override;
    float TireLifeTimeLeftWithoutDecoy() const;
    /// `lifeCost` is an obstacle's, in seconds, before the tire's mass softens it.
    void TakeHit(float lifeCost);

private:
    void OnUpdate() override;
    void RestoreLife();

    Engine::Ref<Tire> _tire;
    float _lifePassedTime = 0;
    float _initialMotorTargetVelocity = 0;  // m/s
};

}
