/*
 * Places a pick-up from the creator and holds on to it until it is released, by collection or by
 * `DespawnPickUp`. The release handler clears the reference, so a later despawn does nothing.
 */
#include "GameCore/PickUps/PickUpSpawnPoint.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "GameCore/PickUps/PickUpCreator.h"
#include "GameCore/Utility/LayersUtility.h"

namespace Tolvane2::PickUps {

using namespace Engine;

namespace {

constexpr float RAY_START_HEIGHT = 5;
constexpr float RAY_LENGTH = 15;

}

void PickUpSpawnPoint::Describe(Fields& field) {
    field("_pickUpType", _pickUpType);
    field("_spawnAtThisExactPoint", _spawnAtThisExactPoint);
    field("_offsetFromGround", _offsetFromGround);
}

void PickUpSpawnPoint::CreatePickUp(Ref<IPickUpCreator> pickUpCreator) {
    _currentPickUp = pickUpCreator->CreatePickUp(_pickUpType, SpawnPosition());
    _currentPickUp->Released.Add(this, &PickUpSpawnPoint::OnPickUpReleased);
}

void PickUpSpawnPoint::DespawnPickUp() {
    if (_currentPickUp) _currentPickUp->Release();
}

Vector3 PickUpSpawnPoint::SpawnPosition() const {
    const Vector3 point = GetTransform().Position();
    if (_spawnAtThisExactPoint) return point;
    // The ray starts 5 above the point and is 15 long, so it finds road down to 10 below. Without
    // a hit the point itself is used.
    const auto ground = Physics::Raycast(point + UP * RAY_START_HEIGHT, -UP, RAY_LENGTH,
                                         Helpers::LayersUtility::EnvironmentRoadLayer());
    return ground ? ground->point + UP * _offsetFromGround : point;
}

void PickUpSpawnPoint::OnPickUpReleased(PickUp& pickUp) {
    // The pooled object may serve another spawn point next, and its release must not reach this
    // one.
    pickUp.Released.Remove(this, &PickUpSpawnPoint::OnPickUpReleased);
    _currentPickUp = nullptr;
}

}
