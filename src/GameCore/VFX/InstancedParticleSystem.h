#pragma once

#include <span>

#include "GameCore/VFX/IInstancedParticlesPlayer.h"

namespace Tolvane2::VFX {

/// Lets authored events play a pooled effect at this object's pose; it takes the message "Play".
class InstancedParticleSystem final : public Engine::Component {
public:
    void Construct(Engine::Ref<IInstancedParticlesPlayer> player) { _instancedParticlesPlayer = player; }

    void Play();
    static void PlayMultiple(std::span<const Engine::Ref<InstancedParticleSystem>> particles);

private:
    void Describe(Engine::Fields& field) override;
    bool OnMessage(std::string_view message, std::string_view argument) override;

    Engine::Color _color = Engine::WHITE;
    ParticlesType _particlesType = ParticlesType::SimpleSmokePoof;
    Engine::Ref<IInstancedParticlesPlayer> _instancedParticlesPlayer;
};

}
