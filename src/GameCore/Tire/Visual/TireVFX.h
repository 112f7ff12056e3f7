#pragma once

#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class ParticleSystem;
class TrailRenderer;
}
namespace Tolvane2::Tires {
class Tire;
}

namespace Tolvane2::Tires::VFX {

/// The dust, smoke and streaks that the tire leaves. Its object follows the tire without its spin or its lean.
class TireVFX final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnLateUpdate() override;
    void FollowTire();
    void OnLanded(Engine::Vector3 point, float airTime);
    void OnTeleported();

    Engine::Ref<Tire> _tire;
    Engine::Ref<Engine::ParticleSystem> _rocksTrail;
    Engine::Ref<Engine::ParticleSystem> _driftTrail;
    Engine::Ref<Engine::ParticleSystem> _landParticles;
    std::vector<Engine::Ref<Engine::TrailRenderer>> _trails;
    float _landVelocityParticlesMultiplier = 3;  // particles for each second in the air
    int _maxLandVelocityParticles = 64;
};

}
