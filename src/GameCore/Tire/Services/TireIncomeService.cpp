/*
 * Adds up a leg's coins and pays them out through the resources service. Initialize ties the ends
 * of a leg to ApplyIncome, which has the income property price the distances and the obstacle
 * coins together. The result is remembered, so that it can be paid again later. Gifts for chunk
 * groups take a path of their own, without the multiplier.
 */
#include "GameCore/Tire/Services/TireIncomeService.h"

#include "Engine/Engine.h"
#include "GameCore/Level/Obstacles/Obstacle.h"
#include "GameCore/Level/Obstacles/ObstaclesDetector.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/LevelChunksData.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Level/TireRevive.h"
#include "GameCore/Tire/Tire.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"

using namespace Engine;
using namespace Kestrune::Modules::GameResources;
using namespace Tolvane2::Level;

namespace Tolvane2::Tires::Properties {

void TireIncomeService::Construct(Ref<IGameResourcesService> gameResourcesService,
                                  Ref<Road::IRoadProgression> roadProgression,
                                  Ref<Chunks::LevelChunksData> levelChunksData, Ref<TireRevive> tireRevive,
                                  Ref<Tire> tire, Ref<TireLauncher> tireLauncher) {
    _gameResourcesService = gameResourcesService;
    _roadProgression = roadProgression;
    _levelChunksData = levelChunksData;
    _tireRevive = tireRevive;
    _tire = tire;
    _tireLauncher = tireLauncher;
}

void TireIncomeService::Initialize() {
    // Waits for the revive to fail and not just for the death, so a tire that is revived is not
    // paid at that point.
    _tireRevive->ReviveFailed.Add(this, [this] { ApplyIncome(false); });
    _tire->Finished.Add(this, [this] { ApplyIncome(true); });
    _tire->GetObstaclesDetector()->ObstacleDetected.Add(
        this, [this](const Obstacles::Obstacle& obstacle) { CollectObstacleCoins(obstacle.CoinsOnDestruction()); });
    _tireLauncher->TireReachedCheckPoint.Add(this, [this] { ApplyIncome(false); });
    _roadProgression->ChunkGroupChanged.Add(
        this, [this](Ref<Road::RoadChunkGroup> previous, Ref<Road::RoadChunkGroup>) { PayGift(previous); });
    // The obstacle coins are cleared here and not on payment, so the leg's figure can still be
    // read after it has been paid.
    _tire->RestoredAllValues.Add(this, [this] { _gainedObstaclesIncome = 0; });
}

float TireIncomeService::IncomeMultiplier() const { return _tire->IncomeProperty()->TotalMoneyMultiplier(); }

// Comes on top of the first payment: after a leg of 120 coins, a multiplier of 2 adds 240, which
// makes 360. The remembered income stays 120, so another call starts from the same sum.
void TireIncomeService::RepeatAddLastIncome(float multiplier) {
    const int coins = RoundToInt(static_cast<float>(_lastMainGainedIncome) * multiplier);
    _gameResourcesService->AddResource(ResourceType::Coins, coins);
}

void TireIncomeService::ApplyIncome(bool isFinished) {
    // Stored before the coins are added, so that whoever reacts to the new balance reads this
    // leg's income.
    _lastMainGainedIncome = _tire->IncomeProperty()->CalculateTotalMoney(isFinished, _gainedObstaclesIncome,
                                                                         _tire->LocalDistanceCalculator());
    _gameResourcesService->AddResource(ResourceType::Coins, _lastMainGainedIncome);
}

void TireIncomeService::CollectObstacleCoins(int coins) {
    _gainedObstaclesIncome = SaturatingAdd(_gainedObstaclesIncome, coins);
}

void TireIncomeService::PayGift(Ref<Road::RoadChunkGroup> completedGroup) {
    // Without a previous group the index is -1, and no gift is paid; the same goes for an index
    // past the end of the table.
    const int index = completedGroup ? completedGroup->GroupIndex() : -1;
    if (index < 0 || index >= _levelChunksData->GroupsCount()) return;
    const Chunks::ChunkGroupData& group = _levelChunksData->AllChunkGroups()[static_cast<std::size_t>(index)];
    _gameResourcesService->AddResource(group.GiftResource(), group.GiftResourcesAmount());
}

}
