#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Data/Assets.h"
#include "GameCore/Helpers/Pools/MonoStackPool.h"
#include "GameCore/PickUps/PickUp.h"

namespace Tolvane2::PickUps {

/// One template for each type of pick-up.
class GamePickUpsData final : public Engine::DataAsset {
public:
    std::span<const Engine::Ref<PickUp>> PickUpPrefabs() const { return _pickUpPrefabs; }

private:
    void Describe(Engine::Fields& field) override;

    std::vector<Engine::Ref<PickUp>> _pickUpPrefabs;
};

class IPickUpCreator {
public:
    /// Throws `std::invalid_argument` for a type without a template.
    virtual PickUp& CreatePickUp(PickUpType pickUpType, Engine::Vector3 position) = 0;

protected:
    ~IPickUpCreator() = default;
};

/// Keeps a pool for each type of pick-up. The pools start empty and grow to what two road pieces hold.
class PickUpCreator final : public Engine::Component, public IPickUpCreator {
public:
    void Construct(Engine::Ref<VFX::IInstancedParticlesPlayer> player) { _instancedParticlesPlayer = player; }
    /// Throws `std::invalid_argument` when two templates have the same type.
    void Initialize();

    PickUp& CreatePickUp(PickUpType pickUpType, Engine::Vector3 position) override;

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<GamePickUpsData> _allGamePickUps;

    std::map<PickUpType, std::unique_ptr<Pool::MonoStackPool<PickUp>>> _pools;
    Engine::Ref<VFX::IInstancedParticlesPlayer> _instancedParticlesPlayer;
};

}
