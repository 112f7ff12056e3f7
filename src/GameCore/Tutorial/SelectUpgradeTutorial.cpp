/*
 * Runs one routine that waits until the tire stands idle and something can be pressed, then sends
 * a hand round the targets without end. The loop has no exit of its own: `StopSelection` ends it
 * when the cards hide or the tire launches. A checkpoint or a level change goes through
 * `StartDelayedTutorial`, which stops the old routine first, so two never move the hand at once.
 */
#include "GameCore/Tutorial/SelectUpgradeTutorial.h"

#include "Engine/Engine.h"
#include "Engine/UI/Button.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/UI/TutorialUI/TutorialHandUI.h"
#include "GameCore/UI/UpgradeButtons/TireSetupButtons.h"
#include "GameCore/UI/UpgradeButtons/UpgradeButton.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"

using namespace Engine;

namespace Tolvane2::Tutorial {

using namespace Kestrune::Modules::SaveLoadSystem;

void SelectUpgradeTutorial::Describe(Fields& field) {
    field("_handScale", _handScale);
    field("_hand", _hand);
    field("_delayBeforeShowHand", _delayBeforeShowHand);
    field("_delayBetweenChangedHandPosition", _delayBetweenChangedHandPosition);
    field("_delayBeforeStartTutorial", _delayBeforeStartTutorial);
    field("_fastDelayBeforeStartTutorial", _fastDelayBeforeStartTutorial);
}

void SelectUpgradeTutorial::Construct(Ref<ISaveLoadSystem> saveLoadSystem, Ref<UI::MainCanvas> mainCanvas,
                                      Ref<Tires::Tire> tire, Ref<Level::TireLauncher> tireLauncher) {
    _saveLoadSystem = saveLoadSystem;
    _mainCanvas = mainCanvas;
    _tire = tire;
    _tireLauncher = tireLauncher;
}

void SelectUpgradeTutorial::OnStart() {
    _hand->Initialize(1);
    // Needed here because `StopSelection` hides the hand only once it has begun its round.
    _hand->HideImmediate();
    StartDelayedTutorial();

    // The cards leave with the press, a wind-up before the launch itself.
    _mainCanvas->GetTireSetupButtons()->Hidden.Add(this, &SelectUpgradeTutorial::StopSelection);
    _tireLauncher->TireLaunched.Add(this, &SelectUpgradeTutorial::StopSelection);
    _tireLauncher->TireReachedCheckPoint.Add(this, &SelectUpgradeTutorial::StartDelayedTutorial);
    // A level change may alter which cards can be bought, so the wait starts over and the targets
    // are gathered afresh.
    for (const auto& property : _tire->AllPropertiesAsSpan())
        property->LevelChanged.Add(this, &SelectUpgradeTutorial::StartDelayedTutorial);
}

float SelectUpgradeTutorial::DelayBeforeStart() const {
    const int deaths = _saveLoadSystem->GetData<Tires::TireSaveData>(SaveDataIds::TIRE_DATA)->FullDeathsCount;
    // Exactly one full death gives the short delay: with the defaults, counts of 0, 1 and 2 give
    // 5, 1 and 5 seconds.
    return deaths == 1 ? _fastDelayBeforeStartTutorial : _delayBeforeStartTutorial;
}

bool SelectUpgradeTutorial::CanStartTutorial() const {
    return !_tire->IsAliveAndRolling() && !_tire->IsFinished() && !_tire->InDummyMode() && HasActiveButtons();
}

SelectUpgradeTutorial::Targets SelectUpgradeTutorial::FindTargets() const {
    Targets targets;
    const auto cards = _mainCanvas->GetTireSetupButtons();
    for (const auto& card : cards->AllUpgradeButtonsAsSpan())
        if (card->IsAbleToBuy() && !card->IsRv() && card->GetSceneObject().IsActiveInHierarchy())
            targets.emplace_back(card->GetTransform());

    // Added after the cards, so the hand comes to it last in each round.
    const auto launch = cards->LaunchButton();
    if (launch->Interactable() && launch->GetSceneObject().IsActiveInHierarchy())
        targets.emplace_back(launch->GetTransform());
    return targets;
}

void SelectUpgradeTutorial::StartDelayedTutorial() {
    StopSelection();
    StartRoutine(WaitAndPoint());
}

Routine SelectUpgradeTutorial::WaitAndPoint() {
    // The delay runs before the first check and again between checks. At 5 seconds, a tire that
    // becomes idle after 7 is noticed at 10.
    do co_await Seconds(DelayBeforeStart());
    while (!CanStartTutorial());

    _inVariantSlection = true;
    // Taken once for all rounds. It cannot be empty, since `CanStartTutorial` has just found a
    // target and nothing suspends in between; the modulo below relies on that.
    const Targets targets = FindTargets();
    for (std::size_t index = 0;; index = (index + 1) % targets.size()) {
        // With the defaults each target takes 3.5 seconds, 0.5 without the hand and 3 with it.
        co_await Seconds(_delayBeforeShowHand);
        _hand->Show(targets[index]->Position(), _handScale);
        co_await Seconds(_delayBetweenChangedHandPosition);
        _hand->Hide();
    }
}

void SelectUpgradeTutorial::StopSelection() {
    StopAllRoutines();
    if (std::exchange(_inVariantSlection, false)) _hand->Hide();
}

}
