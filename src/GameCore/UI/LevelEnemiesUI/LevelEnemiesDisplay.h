#pragma once

#include <vector>

#include "GameCore/Forward.h"
#include "GameCore/Helpers/RangeFloat.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"
#include "GameCore/UI/LevelEnemiesUI/EnemyDisplay.h"
#include "GameCore/UI/LevelEnemiesUI/LevelEnemiesProgress.h"

namespace Tolvane2::UI::LevelEnemies {

/// The riders panel: who is left in the current chunk group, and the bounty for getting them all. It flashes up after a
/// launch and at every kill, for as long as its displayer's timing says.
class LevelEnemiesDisplay final : public Engine::Component {
public:
    void Construct(Engine::Ref<Level::KillChunkEnemiesService> killChunkEnemiesService,
                   Engine::Ref<MainCanvas> mainCanvas);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnTireLaunched();
    void OnCreatureEliminated(Creatures::CreatureLauncher& launcher);
    void OnAllCreaturesEliminated();
    void SetupDisplays();
    void CreateDisplay(Creatures::CreatureLauncher& launcher);
    Engine::Routine ShowAfterDelay();

    Engine::Ref<EnemyDisplay> _displayPrefab;
    Engine::Ref<Engine::Transform> _displaysParent;
    Engine::Ref<Displayer::BaseDisplayer> _displayer;
    Engine::Ref<LevelEnemiesProgress> _levelEnemiesProgress;
    Engine::Ref<Engine::Text> _resultResourcesLabel;
    float _delayBeforeShow = 1;  // seconds
    // The bounty's flight to the coin counter.
    int _starsCount = 15;
    float _animationTime = 2;
    Helpers::RangeFloat _starOffset{-200, 200};
    Engine::Ref<Engine::AudioSource> _rewardSound;

    Engine::Ref<Level::KillChunkEnemiesService> _killEnemiesService;
    Engine::Ref<MainCanvas> _mainCanvas;
    int _activeDisplaysCount = 0;
    std::vector<Engine::Ref<EnemyDisplay>> _allDisplays;
};

}
