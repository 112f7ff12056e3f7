#pragma once

#include <map>
#include <vector>

#include "Engine/Data/Assets.h"
#include "GameCore/Helpers/Pools/ChainPool.h"
#include "GameCore/VFX/IInstancedParticlesPlayer.h"
#include "GameCore/VFX/InstancedParticle.h"

namespace Tolvane2::VFX {

struct ParticlesPrefabData {
    VFX::ParticlesType ParticlesType = VFX::ParticlesType::None;
    Engine::Ref<Engine::ParticleSystem> ParticlesPrefab;
    int StartCount = 1;  // how many can show at once

    void Describe(Engine::Fields& field);
};

class GameParticlesData final : public Engine::DataAsset {
public:
    std::span<const ParticlesPrefabData> AllParticlesData() const { return _allGameParticles; }

private:
    void Describe(Engine::Fields& field) override;

    std::vector<ParticlesPrefabData> _allGameParticles;
};

/// Keeps a ring of copies for each type of effect; a play takes the oldest, even if that still shows. An entry that is
/// repeated, or has no prefab or no copies, is logged and left out, and so is a play of a type without an entry.
class InstancedParticlesPlayer final : public Engine::Component, public IInstancedParticlesPlayer {
public:
    static constexpr Engine::Color DEFAULT_COLOR = Engine::WHITE;

    /// Makes all the copies.
    void Initialize();

    void PlayParticles(ParticlesType type, Engine::Vector3 position, const Engine::Quaternion& rotation,
                       Engine::Vector3 scale) override;
    void PlayParticles(ParticlesType type, const Helpers::LocalTransformData& positionData) override;
    void PlayParticlesColored(ParticlesType type, Engine::Vector3 position, const Engine::Quaternion& rotation,
                              Engine::Vector3 scale, Engine::Color color) override;
    void PlayParticlesColored(ParticlesType type, const Helpers::LocalTransformData& positionData,
                              Engine::Color color) override;
    Engine::Ref<InstancedParticle> PlayParticlesSticked(ParticlesType type, Engine::Ref<Engine::Transform> parent,
                                                        Engine::Vector3 position, const Engine::Quaternion& rotation,
                                                        Engine::Vector3 scale) override;

private:
    struct Copies {
        std::vector<Engine::Ref<InstancedParticle>> items;
        Pool::ChainPoolCached<InstancedParticle> ring;
    };

    void Describe(Engine::Fields& field) override;
    void CreatePool(const ParticlesPrefabData& entry);
    InstancedParticle* Next(ParticlesType type);

    Engine::Ref<GameParticlesData> _allGameParticles;
    std::map<ParticlesType, Copies> _particlesPool;
};

}
