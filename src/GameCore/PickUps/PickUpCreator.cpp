/*
 * Builds one pool for each pick-up template and hands out items by type. `Initialize` must run
 * before the first `CreatePickUp`, which would otherwise find no pool and throw.
 */
#include "GameCore/PickUps/PickUpCreator.h"

#include "Engine/Engine.h"

namespace Tolvane2::PickUps {

using namespace Engine;

void GamePickUpsData::Describe(Fields& field) { field("_pickUpPrefabs", _pickUpPrefabs); }

void PickUpCreator::Describe(Fields& field) { field("_allGamePickUps", _allGamePickUps); }

void PickUpCreator::Initialize() {
    for (const Ref<PickUp>& prefab : _allGamePickUps->PickUpPrefabs()) {
        // `operator[]` adds an empty pointer for a new type, so a filled one means that an earlier
        // template had the same type.
        auto& pool = _pools[prefab->GetPickUpType()];
        if (pool) throw std::invalid_argument(fmt::format("Two pick-ups are a {}", EnumName(prefab->GetPickUpType())));
        pool = Pool::MonoStackPool<PickUp>::CreateInitializableFast(
            prefab, 0, GetTransform(), true, [this](PickUp& made) { made.Construct(_instancedParticlesPlayer); });
    }
}

PickUp& PickUpCreator::CreatePickUp(PickUpType pickUpType, Vector3 position) {
    const auto found = _pools.find(pickUpType);
    if (found == _pools.end()) throw std::invalid_argument(fmt::format("No pick-up is a {}", EnumName(pickUpType)));

    PickUp& pickUp = found->second->GetItem();
    pickUp.Show(position);
    return pickUp;
}

}
