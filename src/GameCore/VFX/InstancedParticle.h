#pragma once

#include <memory>
#include <vector>

#include "Engine/Particles/ParticleSystem.h"

namespace Tolvane2::VFX {

/// One reusable copy of an effect. A tint lasts until the next play.
class InstancedParticle final : public Engine::Component {
public:
    /// The template's start colours, one for each of its systems, the root first.
    using DefaultColors = std::shared_ptr<const std::vector<Engine::ParticleColor>>;

    void Construct(Engine::Ref<Engine::ParticleSystem> mainParticleSystem, DefaultColors defaultColors);
    void Initialize();
    void StopParticlesOnAwake();

    void Play(Engine::Vector3 position, const Engine::Quaternion& rotation, Engine::Vector3 scale);
    /// Tints the systems that start with one colour or two; gradients stay as they are.
    void PlayColored(Engine::Vector3 position, const Engine::Quaternion& rotation, Engine::Vector3 scale,
                     Engine::Color color);
    /// Keeps the world pose; null detaches.
    void SetParent(Engine::Ref<Engine::Transform> newParent);
    void Stop(Engine::ParticleStopBehavior stopBehavior = Engine::ParticleStopBehavior::StopEmitting);

private:
    Engine::Ref<Engine::ParticleSystem> _particles;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _allParticles;
    DefaultColors _defaultColors;
};

}
