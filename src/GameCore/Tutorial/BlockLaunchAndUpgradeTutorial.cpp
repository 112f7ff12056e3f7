/*
 * Decides once, at the start of the scene, whether to hold the player at the upgrade panel, then
 * keeps the launch button off until some tire property changes level. The component's enabled flag
 * is the state of the lock: while it is on, the button is switched off again every frame. The
 * first level change clears the flag, drops the subscriptions and gives the button back.
 */
#include "GameCore/Tutorial/BlockLaunchAndUpgradeTutorial.h"

#include "Engine/Engine.h"
#include "Engine/UI/Button.h"
#include "GameCore/Level/RoadChunks/LevelDataProvider.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tutorial/FirstUpgradeTutorial.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/UI/UpgradeButtons/TireSetupButtons.h"
#include "GameCore/UI/UpgradeButtons/UpgradeButton.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"

using namespace Engine;

namespace Tolvane2::Tutorial {

using namespace Kestrune::Modules::GameResources;

void BlockLaunchAndUpgradeTutorial::Describe(Fields& field) {
    field("_firstTutorial", _firstTutorial);
    field("_levelDifferenceToBlockUpgrade", _levelDifferenceToBlockUpgrade);
    field("_onlyOnFirstLevel", _onlyOnFirstLevel);
}

void BlockLaunchAndUpgradeTutorial::Cosntruct(Ref<IGameResourcesService> gameResourcesService,
                                              Ref<Level::Chunks::ILevelDataProvider> levelDataProvider,
                                              Ref<Tires::Tire> tire, Ref<UI::MainCanvas> mainCanvas) {
    _gameResourcesService = gameResourcesService;
    _levelDataProvider = levelDataProvider;
    _tire = tire;
    _mainCanvas = mainCanvas;
}

void BlockLaunchAndUpgradeTutorial::OnStart() {
    // Both tutorials write to the same launch button, and this one gives it back on a level change
    // of any property, so they must not run together. The choice is not made again later in the
    // scene.
    if (_firstTutorial && _firstTutorial->ShouldStartTutorial())
        SetEnabled(false);
    else
        TryActivateTutorial();
}

void BlockLaunchAndUpgradeTutorial::TryActivateTutorial() {
    SetEnabled(ShouldStartTutorial());
    if (!IsEnabled()) return;
    LockLaunch();
    for (const auto& property : _tire->AllPropertiesAsSpan())
        property->LevelChanged.Add(this, &BlockLaunchAndUpgradeTutorial::OnUpgraded);
}

bool BlockLaunchAndUpgradeTutorial::ShouldStartTutorial() const {
    const int coins = _gameResourcesService->GetCount(ResourceType::Coins);
    return CanUpgradeAnyProperty(coins) ||
           (LevelDifferenceIsTooBig(coins) && (!_onlyOnFirstLevel || _levelDataProvider->IsFirstLevel()));
}

bool BlockLaunchAndUpgradeTutorial::CanUpgradeAnyProperty(int currentCoinsCount) const {
    // With prices of 10, 20 and 30, a player with 30 coins passes and one with 29 does not.
    return std::ranges::all_of(_tire->AllPropertiesAsSpan(),
                               [&](const auto& property) { return currentCoinsCount >= property->Price(); });
}

bool BlockLaunchAndUpgradeTutorial::LevelDifferenceIsTooBig(int currentCoinsCount) const {
    const auto properties = _tire->AllPropertiesAsSpan();
    // Needs at least one property, since an empty range has no lowest or highest element.
    const auto [lowest, highest] =
        std::ranges::minmax(properties, {}, [](const auto& property) { return property->Level(); });
    const auto cheapest = std::ranges::min(properties, {}, [](const auto& property) { return property->Price(); });
    // With the default of 3, levels 5, 2 and 4 give 5 - 2 = 3 and count as too uneven, while 4, 2
    // and 4 give 2 and do not. The subtraction is done in 64 bits so that it cannot overflow. The
    // price check keeps this rule from holding a player who can buy nothing.
    return std::int64_t{highest->Level()} - lowest->Level() >= _levelDifferenceToBlockUpgrade &&
           currentCoinsCount >= cheapest->Price();
}

void BlockLaunchAndUpgradeTutorial::LockLaunch() const {
    // The first launch takes the cards away for its whole scene: a lock at its checkpoints could never be lifted.
    const auto cards = _mainCanvas->GetTireSetupButtons();
    const auto isOffered = [](const auto& card) { return card->GetSceneObject().IsActiveSelf(); };
    if (std::ranges::any_of(cards->AllUpgradeButtonsAsSpan(), isOffered)) cards->LaunchButton()->SetInteractable(false);
}

void BlockLaunchAndUpgradeTutorial::OnUpgraded() {
    // Left enabled, the component would lock the button again in its next OnLateUpdate.
    SetEnabled(false);
    for (const auto& property : _tire->AllPropertiesAsSpan()) property->LevelChanged.Remove(this);
    _mainCanvas->GetTireSetupButtons()->LaunchButton()->SetInteractable(true);
}

}
