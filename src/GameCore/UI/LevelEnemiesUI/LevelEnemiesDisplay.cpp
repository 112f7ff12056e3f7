/*
 * Runs the riders panel from the events of the kill service. A launch rebuilds the portraits and
 * the progress, then shows the panel; a kill crosses out one portrait, moves the bar and shows the
 * panel again; the last kill plays the reward. Portraits are pooled in _allDisplays, of which the
 * first _activeDisplaysCount are in use.
 */
#include "GameCore/UI/LevelEnemiesUI/LevelEnemiesDisplay.h"

#include <ranges>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Engine.h"
#include "Engine/UI/Text.h"
#include "GameCore/Creatures/CreatureDataType.h"
#include "GameCore/Creatures/CreatureLauncher.h"
#include "GameCore/Level/KillChunkEnemiesService.h"
#include "GameCore/UI/EndScreen/EndScreen.h"
#include "GameCore/UI/EndScreen/StarsFlyAnimation.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/Utility/TMP_TextExtentions.h"

namespace Tolvane2::UI::LevelEnemies {

using namespace Engine;
using namespace Creatures;

void LevelEnemiesDisplay::Construct(Ref<Level::KillChunkEnemiesService> killChunkEnemiesService,
                                    Ref<MainCanvas> mainCanvas) {
    _killEnemiesService = killChunkEnemiesService;
    _mainCanvas = mainCanvas;
}

void LevelEnemiesDisplay::Describe(Fields& field) {
    field("_displayPrefab", _displayPrefab);
    field("_displaysParent", _displaysParent);
    field("_displayer", _displayer);
    field("_levelEnemiesProgress", _levelEnemiesProgress);
    field("_resultResourcesLabel", _resultResourcesLabel);
    field("_delayBeforeShow", _delayBeforeShow);
    field("_starsCount", _starsCount);
    field("_animationTime", _animationTime);
    field("_starOffset", _starOffset);
    field("_rewardSound", _rewardSound);
}

void LevelEnemiesDisplay::OnStart() {
    _displayer->Initialize();
    _displayer->HideImmediate();
    // Hiding as soon as showing completes is what makes the panel flash up rather than stay.
    _displayer->ShowCompleted.Add(this, [this] { _displayer->Hide(); });
    _killEnemiesService->TireLaunched.Add(this, &LevelEnemiesDisplay::OnTireLaunched);
    _killEnemiesService->CreatureEliminated.Add(
        this, [this](CreatureLauncher& launcher, auto&) { OnCreatureEliminated(launcher); });
    _killEnemiesService->AllCreaturesEliminated.Add(this, &LevelEnemiesDisplay::OnAllCreaturesEliminated);
}

void LevelEnemiesDisplay::OnTireLaunched() {
    // Has to run first, since it sets the count used below as the total. With no launchers the
    // panel is not shown for this launch.
    SetupDisplays();
    if (_activeDisplaysCount == 0) return;

    const int killed = _killEnemiesService->EliminatedEnemiesCount();
    // With everyone already down, the bar is hidden.
    _levelEnemiesProgress->GetSceneObject().SetActive(killed != _activeDisplaysCount);
    _levelEnemiesProgress->SetProgress(killed, _activeDisplaysCount, false);
    Helpers::TMP_TextExtentions::SetText(*_resultResourcesLabel, _killEnemiesService->RewardMultiplied());

    GetSceneObject().SetActive(true);
    // The object can be active itself and still sit under an inactive parent. The delay routine is
    // started only when the whole chain is active; otherwise the panel is shown without delay.
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(ShowAfterDelay());
    else
        _displayer->Show();
}

Routine LevelEnemiesDisplay::ShowAfterDelay() {
    co_await Seconds(_delayBeforeShow);
    _displayer->Show();
}

void LevelEnemiesDisplay::SetupDisplays() {
    _activeDisplaysCount = 0;
    for (const Ref<CreatureLauncher>& launcher : _killEnemiesService->ActiveLaunchers()) CreateDisplay(*launcher);
    // CreateDisplay has advanced the count by now, so with five pooled portraits and three
    // launchers the last two are disabled.
    for (const Ref<EnemyDisplay>& surplus : _allDisplays | std::views::drop(_activeDisplaysCount)) surplus->Disable();
}

void LevelEnemiesDisplay::CreateDisplay(CreatureLauncher& launcher) {
    const auto index = static_cast<std::size_t>(_activeDisplaysCount++);
    // The pool grows by one only when it is used up. Since the count restarts at 0 and rises by
    // one per call, the index never passes the pool's size.
    if (index == _allDisplays.size()) _allDisplays.push_back(Instantiate(_displayPrefab, _displaysParent));
    const bool isEliminated = launcher.IsEliminated();
    const CreatureDataType& type = *launcher.CreatureType();
    // A creature may already be down when the panel is rebuilt, so the icon and the cross both
    // come from its present state.
    _allDisplays[index]->Show(isEliminated ? type.DeadIcon() : type.Icon(), isEliminated, launcher);
}

void LevelEnemiesDisplay::OnCreatureEliminated(CreatureLauncher& launcher) {
    _levelEnemiesProgress->SetProgress(_killEnemiesService->EliminatedEnemiesCount(), _activeDisplaysCount, true);
    for (const Ref<EnemyDisplay>& display : _allDisplays) {
        // Matched by identity, as several launchers may share a creature type. If no portrait
        // belongs to this launcher, the bar still moves but the panel is not shown.
        if (display->CreatureLauncher().Get() != &launcher) continue;
        display->ActivateCross(launcher.CreatureType()->DeadIcon());
        return _displayer->Show();
    }
}

void LevelEnemiesDisplay::OnAllCreaturesEliminated() {
    _rewardSound->Play();
    const End::StarsFlyAnimation& stars = *_mainCanvas->GetEndScreen()->StarsAnimation();
    // Started on the main canvas, so the flight is not tied to this panel, which may be hidden
    // meanwhile. The stars leave from the reward label.
    _mainCanvas->StartRoutine(stars.StarsAnimation_Coroutine(_resultResourcesLabel->GetTransform().Position(),
                                                             stars.StarsTarget(), 0, _animationTime, _starsCount,
                                                             _starOffset));
}

}
