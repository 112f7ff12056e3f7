#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Scene/Transform.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/Pools/PooledItem.h"
#include "GameCore/VFX/ParticlesType.h"

namespace Tolvane2::PickUps {

enum class PickUpType { StarCoin, Shield };

/// A pooled coin or shield that hovers over its blob shadow until it is collected or its road piece is unloaded.
class PickUp final : public Engine::Component,
                     public Engine::IInitializable,
                     public Pool::IResetable,
                     public Pool::IReleaseable<PickUp> {
public:
    static constexpr float SHADOW_OFFSET_FROM_GROUND = 0.1f;

    Helpers::NonAllocEvent<PickUp&> PickedUp;

    void Construct(Engine::Ref<VFX::IInstancedParticlesPlayer> player) { _instancedParticlesPlayer = player; }
    void Initialize() override {}
    void ResetData() override {}
    void Release() override;

    PickUpType GetPickUpType() const { return _pickUpType; }
    Engine::Ref<Audio::SoundData> PickUpSound() const { return _sound; }

    void Show(Engine::Vector3 position);
    /// Sparkles, raises `PickedUp` and goes back to its pool.
    void ActivatePickUp();

private:
    void Describe(Engine::Fields& field) override;
    void PlaceFakeShadow(Engine::Vector3 origin);

    PickUpType _pickUpType = PickUpType::StarCoin;
    VFX::ParticlesType _particlesType = VFX::ParticlesType::SimpleSmokePoof;
    Engine::Vector3 _particlesScale{1};
    Engine::Ref<Audio::SoundData> _sound;
    Engine::Ref<Engine::Transform> _fakeShadow;
    Engine::Quaternion _additionalShadowRotation = Engine::Euler(90, 0, 0);  // after looking along the ground's normal

    Engine::Ref<VFX::IInstancedParticlesPlayer> _instancedParticlesPlayer;
};

/// Marks a pick-up's blob shadow.
class FakeShadow final : public Engine::Component {};

}
