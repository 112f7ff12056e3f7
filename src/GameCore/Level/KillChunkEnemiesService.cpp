/*
 * Counts the killed riders of the current chunk group and pays coins when none is left. Each tire
 * launch rebuilds the list of launchers and the count, and only then raises this service's own
 * TireLaunched, so listeners read the new numbers. From then on each kill raises the count, is
 * passed on as an event and is checked against the size of the list.
 */
#include "GameCore/Level/KillChunkEnemiesService.h"

#include "Engine/Engine.h"
#include "GameCore/Creatures/CreatureLauncher.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Tire/Services/ITireIncomeService.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"

namespace Tolvane2::Level {

using namespace Engine;
using namespace Kestrune::Modules::GameResources;
using Creatures::CreatureLauncher;

void KillChunkEnemiesService::Describe(Fields& field) { field("_rewardPerFullKill", _rewardPerFullKill); }

void KillChunkEnemiesService::Construct(Ref<IGameResourcesService> gameResourcesService,
                                        Ref<Tires::Properties::ITireIncomeService> incomeService,
                                        Ref<Road::IRoadProgression> roadProgression, Ref<TireLauncher> tireLauncher) {
    _gameResourcesService = gameResourcesService;
    _incomeService = incomeService;
    _roadProgression = roadProgression;
    _tireLauncher = tireLauncher;
}

void KillChunkEnemiesService::OnStart() {
    _tireLauncher->TireLaunched.Add(this, &KillChunkEnemiesService::OnTireLaunched);
}

int KillChunkEnemiesService::RewardMultiplied() const {
    // Rounded to whole coins after multiplying: 200 with a multiplier of 1.5 pays 300.
    return RoundToInt(static_cast<float>(_rewardPerFullKill) * _incomeService->IncomeMultiplier());
}

void KillChunkEnemiesService::OnTireLaunched() {
    FindLaunchers(_roadProgression->CurrentChunkGroup()->AllChunks());
    TireLaunched.Raise();
}

void KillChunkEnemiesService::FindLaunchers(std::span<const Ref<Chunks::RoadChunk>> chunks) {
    // Handlers from the last launch have to go first, or a launcher listed again would count each
    // kill twice. Launchers that no longer exist are skipped.
    for (const Ref<CreatureLauncher>& launcher : _activeLaunchers)
        if (launcher) launcher->CreatureKilled.Remove(this);
    _activeLaunchers.clear();
    _eliminatedEnemiesCount = 0;

    for (const Ref<Chunks::RoadChunk>& chunk : chunks) {
        for (const Ref<CreatureLauncher>& launcher : chunk->AllCreatureLaunchersAsSpan()) {
            // A disabled launcher stays out of the list, as its rider would otherwise keep the
            // bonus out of reach.
            if (launcher->CurrentState() == CreatureLauncher::LauncherState::Disabled) continue;
            _activeLaunchers.push_back(launcher);
            // A rider killed earlier is counted at once and needs no handler. With five launchers
            // and two already eliminated, the count starts at 2 and the third new kill pays.
            if (launcher->IsEliminated())
                ++_eliminatedEnemiesCount;
            else
                launcher->CreatureKilled.Add(this, &KillChunkEnemiesService::OnCreatureKilled);
        }
    }
}

void KillChunkEnemiesService::OnCreatureKilled(CreatureLauncher& launcher, Creatures::Creature& creature) {
    ++_eliminatedEnemiesCount;
    CreatureEliminated.Raise(launcher, creature);
    // The bonus hangs on a kill, so a group whose riders were all gone at launch pays nothing.
    if (_eliminatedEnemiesCount < std::ssize(_activeLaunchers)) return;
    _gameResourcesService->AddResource(ResourceType::Coins, RewardMultiplied());
    AllCreaturesEliminated.Raise();
}

}
