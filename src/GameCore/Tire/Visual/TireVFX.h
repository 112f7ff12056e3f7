#pragma once

#include <memory>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tires::VFX {

/// The dust, smoke and streaks that the tire leaves. Its object follows the tire without its spin or its lean.
///
/// A smash shows its coins in a pop-up half-way between the tire and the obstacle. A smash within 0.4 s of the one
/// before puts its pop-up half a metre lower, down to three rows and then back to the top, so that each can be read.
class TireVFX final : public Engine::Component {
public:
    void Construct(Engine::Ref<UI::PopUp::IPopUpCreator> popUpCreator,
                   Engine::Ref<Tolvane2::VFX::IInstancedParticlesPlayer> particlesPlayer);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnLateUpdate() override;
    void FollowTire();
    void OnLanded(Engine::Vector3 point, float airTime);
    void OnTeleported();
    void OnObstacleDetected(const Level::Obstacles::Obstacle& obstacle);
    Engine::Vector3 NextPopUpOffset();
    void OnEnvironmentImpact(const Level::Environment::TagImpactData& impact);

    Engine::Ref<Tire> _tire;
    Engine::Ref<Engine::ParticleSystem> _rocksTrail;
    Engine::Ref<Engine::ParticleSystem> _driftTrail;
    Engine::Ref<Engine::ParticleSystem> _landParticles;
    std::vector<Engine::Ref<Engine::TrailRenderer>> _trails;
    float _landVelocityParticlesMultiplier = 3;  // particles for each second in the air
    int _maxLandVelocityParticles = 64;
    std::shared_ptr<Engine::Sprite> _starIcon;
    float _popUpScale = 2;
    float _popUpTimeScale = 1;

    Engine::Ref<UI::PopUp::IPopUpCreator> _popUpCreator;
    Engine::Ref<Tolvane2::VFX::IInstancedParticlesPlayer> _particlesPlayer;
    int _popUpRow = 0;
    double _popUpRowTakenUntil = 0;  // game time
};

}
