#pragma once

#include <span>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level {

class TireLauncher;

/// Pays a bonus for the last rider of the chunk group that the tire was launched into. Riders killed in earlier runs of
/// the level count towards it.
class KillChunkEnemiesService final : public Engine::Component {
public:
    /// The group's riders have been listed.
    Engine::Event<> TireLaunched;
    Engine::Event<Creatures::CreatureLauncher&, Creatures::Creature&> CreatureEliminated;
    Engine::Event<> AllCreaturesEliminated;

    void Construct(Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> gameResourcesService,
                   Engine::Ref<Tires::Properties::ITireIncomeService> incomeService,
                   Engine::Ref<Road::IRoadProgression> roadProgression, Engine::Ref<TireLauncher> tireLauncher);

    int EliminatedEnemiesCount() const { return _eliminatedEnemiesCount; }
    /// The eliminated ones included.
    std::span<const Engine::Ref<Creatures::CreatureLauncher>> ActiveLaunchers() const { return _activeLaunchers; }
    /// In coins.
    int RewardMultiplied() const;

    /// Follows the riders of these pieces in place of those listed before.
    void FindLaunchers(std::span<const Engine::Ref<Chunks::RoadChunk>> chunks);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnTireLaunched();
    void OnCreatureKilled(Creatures::CreatureLauncher& launcher, Creatures::Creature& creature);

    int _rewardPerFullKill = 200;  // coins, before the income multiplier

    Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> _gameResourcesService;
    Engine::Ref<Tires::Properties::ITireIncomeService> _incomeService;
    Engine::Ref<Road::IRoadProgression> _roadProgression;
    Engine::Ref<TireLauncher> _tireLauncher;
    int _eliminatedEnemiesCount = 0;
    std::vector<Engine::Ref<Creatures::CreatureLauncher>> _activeLaunchers;
};

}
