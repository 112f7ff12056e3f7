#pragma once

#include "GameCore/PickUps/PickUp.h"

namespace Tolvane2::PickUps {

class IPickUpCreator;

/// Where a road piece puts a pick-up: over the ground from 5 m above to 10 m below this point, or else at the point.
class PickUpSpawnPoint final : public Engine::Component {
public:
    /// Starts out without a pick-up.
    void Initialize() { _currentPickUp = nullptr; }

    PickUpType GetPickUpType() const { return _pickUpType; }

    void CreatePickUp(Engine::Ref<IPickUpCreator> pickUpCreator);
    /// Sends back the pick-up, unless it has been collected.
    void DespawnPickUp();

private:
    void Describe(Engine::Fields& field) override;
    Engine::Vector3 SpawnPosition() const;
    void OnPickUpReleased(PickUp& pickUp);

    PickUpType _pickUpType = PickUpType::StarCoin;
    bool _spawnAtThisExactPoint = false;
    float _offsetFromGround = 1;  // metres

    Engine::Ref<PickUp> _currentPickUp;
};

}
