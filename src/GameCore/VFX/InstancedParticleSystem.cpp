/*
 * Turns a call or the message "Play" into one tinted effect from the shared player, which
 * Construct must have handed over first.
 */
#include "GameCore/VFX/InstancedParticleSystem.h"

using namespace Engine;

namespace Tolvane2::VFX {

void InstancedParticleSystem::Play() {
    // The pose is read at each play, so the effect starts where the object is now and doesn't
    // follow it afterwards.
    const Transform& place = GetTransform();
    _instancedParticlesPlayer->PlayParticlesColored(_particlesType, place.Position(), place.Rotation(),
                                                    place.WorldScale(), _color);
}

void InstancedParticleSystem::PlayMultiple(std::span<const Ref<InstancedParticleSystem>> particles) {
    for (const Ref<InstancedParticleSystem>& each : particles) each->Play();
}

void InstancedParticleSystem::Describe(Fields& field) {
    field("_color", _color);
    field("_particlesType", _particlesType);
}

bool InstancedParticleSystem::OnMessage(std::string_view message, std::string_view) {
    if (message != "Play") return false;
    Play();
    return true;
}

}
