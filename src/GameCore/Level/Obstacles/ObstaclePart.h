#pragma once

#include <memory>

#include "Engine/Scene/Transform.h"
#include "GameCore/Forward.h"
#include "GameCore/VFX/ParticlesType.h"

namespace Tolvane2::Level::Obstacles {

/// A pooled body that takes on the shape of any fragment, tumbles for a while and switches itself off.
class ObstaclePart final : public Engine::Component {
public:
    /// Switches it on, with its whole life ahead.
    void SetPositionData(Engine::Vector3 position, const Engine::Quaternion& rotation, Engine::Vector3 scale);
    void SetVisualData(const std::shared_ptr<const Engine::Mesh>& mesh,
                       const std::shared_ptr<Engine::Material>& material);
    void Launch(Engine::Vector3 velocity, Engine::Vector3 angularVelocity);

    /// In place of those that it had.
    void AddStickedParticles(VFX::ParticlesType type, VFX::IInstancedParticlesPlayer& particlesPlayer,
                             Engine::Vector3 scale);
    /// What they have emitted lives on.
    void RemoveStickedParticles();

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    float _lifeTime = 20;  // seconds
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    Engine::Ref<Engine::MeshCollider> _collider;
    Engine::Ref<Engine::Rigidbody> _rigidbody;

    float _lifePassedTime = 0;
    Engine::Ref<VFX::InstancedParticle> _stickedParticles;
};

}
