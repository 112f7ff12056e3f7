/*
 * Connects the tire, the launcher, the revive and the road to the player's coins. Construct must
 * come first, as Initialize subscribes to the objects it is given; after that, events drive the
 * payments.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameCore/Tire/Services/ITireIncomeService.h"

namespace Tolvane2::Tires::Properties {

/// Pays each leg when it ends, and the gift of each chunk group that the tire leaves behind.
class TireIncomeService final : public Engine::Component, public ITireIncomeService {
public:
    void Construct(Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> gameResourcesService,
                   Engine::Ref<Level::Road::IRoadProgression> roadProgression,
                   Engine::Ref<Level::Chunks::LevelChunksData> levelChunksData,
                   Engine::Ref<Level::TireRevive> tireRevive, Engine::Ref<Tire> tire,
                   Engine::Ref<Level::TireLauncher> tireLauncher);
    void Initialize();

    int GainedObstaclesIncome() const override { return _gainedObstaclesIncome; }
    int LastMainGainedIncome() const override { return _lastMainGainedIncome; }
    float IncomeMultiplier() const override;
    // Rounds to whole coins: 5 coins at 0.5 come to 2.5 before rounding.
    void RepeatAddLastIncome(float multiplier) override;
    /// A finished level earns a bonus.
    void ApplyIncome(bool isFinished);
    /// They are paid with the leg.
    void CollectObstacleCoins(int coins);

private:
    void PayGift(Engine::Ref<Level::Road::RoadChunkGroup> completedGroup);

    Engine::Ref<Tire> _tire;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
    Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> _gameResourcesService;
    Engine::Ref<Level::Road::IRoadProgression> _roadProgression;
    Engine::Ref<Level::TireRevive> _tireRevive;
    Engine::Ref<Level::Chunks::LevelChunksData> _levelChunksData;
    // Grows with each obstacle hit and returns to 0 when the tire's values are restored.
    int _gainedObstaclesIncome = 0;
    // Already includes the money multiplier, so a repeat must not apply it again. It is 0 until a
    // first leg has been paid, and a repeat then adds 0 coins.
    int _lastMainGainedIncome = 0;
};

}
