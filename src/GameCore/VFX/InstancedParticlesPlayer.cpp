/*
 * Makes the copies of the effects up front and then serves plays from them. Initialize turns the
 * data asset's entries into pools and has to run before the first play, since Next finds nothing
 * in an empty map. The play calls ask Next for a copy and let it place, tint and start itself; the
 * plain ones use white, which leaves the effect's colours as they are. Only a sticked play hands
 * the copy back, as its caller has to detach it.
 */
#include "GameCore/VFX/InstancedParticlesPlayer.h"

#include "Engine/Engine.h"

using namespace Engine;
using Tolvane2::Helpers::LocalTransformData;

namespace Tolvane2::VFX {

void ParticlesPrefabData::Describe(Fields& field) {
    field("ParticlesType", ParticlesType);
    field("ParticlesPrefab", ParticlesPrefab);
    field("StartCount", StartCount);
}

void GameParticlesData::Describe(Fields& field) { field("_allGameParticles", _allGameParticles); }

void InstancedParticlesPlayer::Initialize() {
    for (const ParticlesPrefabData& entry : _allGameParticles->AllParticlesData()) {
        // The first entry of a type wins; a second one would otherwise append its copies to the
        // pool that already exists.
        if (entry.ParticlesPrefab && entry.StartCount > 0 && !_particlesPool.contains(entry.ParticlesType))
            CreatePool(entry);
        else
            Log::Error("The particles entry {} is repeated, or lacks a prefab or copies",
                       EnumName(entry.ParticlesType));
    }
}

void InstancedParticlesPlayer::PlayParticles(ParticlesType type, Vector3 position, const Quaternion& rotation,
                                             Vector3 scale) {
    PlayParticlesColored(type, position, rotation, scale, DEFAULT_COLOR);
}

void InstancedParticlesPlayer::PlayParticles(ParticlesType type, const LocalTransformData& positionData) {
    PlayParticlesColored(type, positionData, DEFAULT_COLOR);
}

void InstancedParticlesPlayer::PlayParticlesColored(ParticlesType type, Vector3 position, const Quaternion& rotation,
                                                    Vector3 scale, Color color) {
    // Next gives null for None or an unknown type, and the play is then dropped.
    if (InstancedParticle* particle = Next(type)) particle->PlayColored(position, rotation, scale, color);
}

void InstancedParticlesPlayer::PlayParticlesColored(ParticlesType type, const LocalTransformData& positionData,
                                                    Color color) {
    PlayParticlesColored(type, positionData.Position, positionData.Rotation, positionData.Scale, color);
}

Ref<InstancedParticle> InstancedParticlesPlayer::PlayParticlesSticked(ParticlesType type, Ref<Transform> parent,
                                                                      Vector3 position, const Quaternion& rotation,
                                                                      Vector3 scale) {
    InstancedParticle* particle = Next(type);
    if (!particle) return nullptr;
    // The parent comes first: Play then sets the world pose, and the local scale counts under the
    // new parent.
    particle->SetParent(parent);
    particle->Play(position, rotation, scale);
    return particle;
}

void InstancedParticlesPlayer::Describe(Fields& field) { field("_allGameParticles", _allGameParticles); }

void InstancedParticlesPlayer::CreatePool(const ParticlesPrefabData& entry) {
    // One list, read from the prefab before a play can tint any copy, is shared by all copies of
    // the type.
    const auto defaultColors = std::make_shared<std::vector<ParticleColor>>();
    for (const Ref<ParticleSystem>& system : entry.ParticlesPrefab->GetComponentsInChildren<ParticleSystem>(true))
        defaultColors->push_back(system->StartColor());

    Copies& copies = _particlesPool[entry.ParticlesType];
    for (int i = 0; i < entry.StartCount; ++i) {
        const Ref<ParticleSystem> root = Instantiate(entry.ParticlesPrefab, GetTransform());
        auto& particle = root->GetSceneObject().AddComponent<InstancedParticle>();
        particle.Construct(root, defaultColors);
        particle.Initialize();
        particle.StopParticlesOnAwake();
        copies.items.emplace_back(particle);
    }
    // The ring is never empty, as Initialize lets through only a StartCount above 0. With 3
    // copies, the fourth play takes the first one again.
    copies.ring = Pool::ChainPoolCached<InstancedParticle>(copies.items);
}

InstancedParticle* InstancedParticlesPlayer::Next(ParticlesType type) {
    // None is a valid choice, so it ends here without a log line.
    if (type == ParticlesType::None) return nullptr;
    // Unlike the index operator, find adds no entry for an unknown type, whose ring would have no
    // copy to give.
    if (const auto copies = _particlesPool.find(type); copies != _particlesPool.end())
        return &copies->second.ring.GetItem();
    Log::Error("There are no particles of the type {}", EnumName(type));
    return nullptr;
}

}
