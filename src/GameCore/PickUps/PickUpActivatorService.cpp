/*
 * Turns each pick-up that the tire's detector reports into one coin or one shield, then passes it
 * on through its own event. A shield is also written to the road save with the index of the
 * current chunk. The subscription is made in `OnStart`, so `Construct` must have run by then.
 */
#include "GameCore/PickUps/PickUpActivatorService.h"

#include "Engine/Engine.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"
#include "GameCore/Level/RoadSaveData.h"
#include "GameCore/PickUps/PickUpDetector.h"
#include "GameCore/Tire/Tire.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"

namespace Tolvane2::PickUps {

using namespace Engine;
using Kestrune::Modules::GameResources::ResourceType;
using Kestrune::Modules::SaveLoadSystem::SaveDataIds::ROAD_DATA;

void PickUpActivatorService::Construct(Ref<Tires::Tire> tire, Ref<IGameResourcesService> gameResourcesService,
                                       Ref<ISaveLoadSystem> saveLoadSystem,
                                       Ref<Level::Road::IRoadProgression> roadProgression) {
    _tire = tire;
    _gameResourcesService = gameResourcesService;
    _saveLoadSystem = saveLoadSystem;
    _roadProrgssion = roadProgression;
}

void PickUpActivatorService::OnStart() {
    _tire->GetPickUpDetector()->PickUpDetected.Add(this, &PickUpActivatorService::OnPickUpDetected);
}

void PickUpActivatorService::OnPickUpDetected(PickUp& pickUp) {
    // The detector reports a pick-up after releasing it, so it is already inactive here, but its
    // type still holds.
    const PickUpType type = pickUp.GetPickUpType();
    switch (type) {
        case PickUpType::StarCoin: _gameResourcesService->AddResource(ResourceType::Coins, 1); break;
        case PickUpType::Shield:
            _gameResourcesService->AddResource(ResourceType::Shields, 1);
            RecordShield();
            break;
    }
    PickUpDetected.Raise(type, pickUp);
}

void PickUpActivatorService::RecordShield() {
    const auto roadData = _saveLoadSystem->GetData<Level::RoadSaveData>(ROAD_DATA);
    // The index comes from the road progression at this moment, not from the pick-up. Two shields
    // taken on chunk 7 add 7 twice.
    roadData->PickedShieldsChunkIndex.push_back(_roadProrgssion->CurrentChunk()->ChunkIndex());
    _saveLoadSystem->Save<Level::RoadSaveData>(ROAD_DATA);
}

}
