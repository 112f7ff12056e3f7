/*
 * Runs one pooled effect: it stops the old play, recolours its systems, moves to the new pose and
 * starts the root system. The owner must call Construct, Initialize and StopParticlesOnAwake in
 * that order, since the later ones use what the earlier ones have set, and play it only after
 * that.
 */
#include "GameCore/VFX/InstancedParticle.h"

#include "Engine/Engine.h"

using namespace Engine;

namespace Tolvane2::VFX {
namespace {

/// Each mode reads only its own values, so the modes with gradients are left as they are.
ParticleColor Tinted(ParticleColor setting, Color tint) {
    setting.color = setting.color * tint;
    setting.colorMin = setting.colorMin * tint;
    setting.colorMax = setting.colorMax * tint;
    return setting;
}

}

void InstancedParticle::Construct(Ref<ParticleSystem> mainParticleSystem, DefaultColors defaultColors) {
    _particles = mainParticleSystem;
    _defaultColors = std::move(defaultColors);
}

// The same query as the one that collected the default colours, so that an index means the same
// system in both lists.
void InstancedParticle::Initialize() { _allParticles = _particles->GetComponentsInChildren<ParticleSystem>(true); }

void InstancedParticle::StopParticlesOnAwake() {
    for (const Ref<ParticleSystem>& system : _allParticles) system->SetPlayOnEnable(false);
    Stop();
}

void InstancedParticle::Play(Vector3 position, const Quaternion& rotation, Vector3 scale) {
    PlayColored(position, rotation, scale, WHITE);
}

void InstancedParticle::PlayColored(Vector3 position, const Quaternion& rotation, Vector3 scale, Color color) {
    Stop();
    // Tints the template's colours and not the current ones, so that the tints of successive plays
    // don't multiply up.
    for (std::size_t i = 0; i < _allParticles.size(); ++i)
        _allParticles[i]->SetStartColor(Tinted(_defaultColors->at(i), color));
    GetTransform().SetPositionAndRotation(position, rotation);
    GetTransform().SetLocalScale(scale);
    _particles->Play();
}

void InstancedParticle::SetParent(Ref<Transform> newParent) { GetTransform().SetParent(newParent); }

void InstancedParticle::Stop(ParticleStopBehavior stopBehavior) { _particles->Stop(stopBehavior); }

}
