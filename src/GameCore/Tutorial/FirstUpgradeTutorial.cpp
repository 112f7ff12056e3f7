/*
 * Holds the player to the life upgrade in rounds, each running from the setup panel through a
 * launch to a checkpoint. A round hides the other cards, locks the launch button if the upgrade
 * can be had, and listens for three events: a life level change unlocks the button, the launch
 * brings the cards back, and the checkpoint starts another round if the conditions still hold. The
 * lock and the component's enabled flag are switched together, so the work in OnLateUpdate is done
 * just while the launch is locked.
 */
#include "GameCore/Tutorial/FirstUpgradeTutorial.h"

#include "Engine/Engine.h"
#include "Engine/UI/Button.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/UI/UpgradeButtons/TireSetupButtons.h"
#include "GameCore/UI/UpgradeButtons/UpgradeButton.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"

using namespace Engine;

namespace Tolvane2::Tutorial {

using namespace Kestrune::Modules::GameResources;
using namespace Kestrune::Modules::SaveLoadSystem;

void FirstUpgradeTutorial::Describe(Fields& field) { field("_targetTireEnergyLevel", _targetTireEnergyLevel); }

void FirstUpgradeTutorial::Construct(Ref<ISaveLoadSystem> saveLoadSystem,
                                     Ref<IGameResourcesService> gameResourcesService, Ref<Tires::Tire> tire,
                                     Ref<Level::TireLauncher> tireLauncher, Ref<UI::MainCanvas> mainCanvas) {
    _saveLoadSystem = saveLoadSystem;
    _gameResourcesService = gameResourcesService;
    _tire = tire;
    _tireLauncher = tireLauncher;
    _mainCanvas = mainCanvas;
}

bool FirstUpgradeTutorial::ShouldStartTutorial() const {
    // With the default target of 2, life levels 0, 1 and 2 qualify, and level 3 ends the tutorial.
    return _saveLoadSystem->GetData<Tires::TireSaveData>(SaveDataIds::TIRE_DATA)->FullDeathsCount >= 1 &&
           _tire->LifeProperty()->Level() <= _targetTireEnergyLevel;
}

void FirstUpgradeTutorial::OnStart() {
    if (ShouldStartTutorial())
        StartUpgradeTutorial();
    else
        SetEnabled(false);
}

void FirstUpgradeTutorial::StartUpgradeTutorial() {
    SetOtherCardsActive(false);
    Tires::Properties::TireProperty& life = *_tire->LifeProperty();
    const bool isFree = life.Level() == 0;
    if (isFree) _mainCanvas->GetTireSetupButtons()->LifeUpgradeButton()->SetPrice(0);
    // A player short of coins must be able to launch, or there would be no way on: at a price of
    // 50, 30 coins leave the button open and 50 lock it. At level 0 it is locked whatever the
    // coins, because the card costs nothing.
    SetLaunchLocked(isFree || _gameResourcesService->GetCount(ResourceType::Coins) >= life.Price());

    life.LevelChanged.Add(this, [this] { SetLaunchLocked(false); });
    _tireLauncher->TireLaunched.Add(this, &FirstUpgradeTutorial::OnTireLaunched);
    _tireLauncher->TireReachedCheckPoint.Add(this, &FirstUpgradeTutorial::OnTireReachedCheckPoint);
}

void FirstUpgradeTutorial::OnLateUpdate() {
    SetLaunchLocked(true);
    SetOtherCardsActive(false);
    // The only way on must not depend on an ad being available.
    const auto lifeCard = _mainCanvas->GetTireSetupButtons()->LifeUpgradeButton();
    if (lifeCard->IsRv()) lifeCard->SetIsRv(false, 1);
}

void FirstUpgradeTutorial::SetLaunchLocked(bool isLocked) {
    _mainCanvas->GetTireSetupButtons()->LaunchButton()->SetInteractable(!isLocked);
    SetEnabled(isLocked);
}

void FirstUpgradeTutorial::SetOtherCardsActive(bool isActive) const {
    const auto cards = _mainCanvas->GetTireSetupButtons();
    cards->MassUpgradeButton()->GetSceneObject().SetActive(isActive);
    cards->IncomeUpgradeButton()->GetSceneObject().SetActive(isActive);
}

void FirstUpgradeTutorial::OnTireLaunched() {
    SetOtherCardsActive(true);
    // Without this, the next round would add a second handler. The lambda has no name to be
    // removed by, so its owner serves as the key.
    _tire->LifeProperty()->LevelChanged.Remove(this);
    _tireLauncher->TireLaunched.Remove(this);
}

void FirstUpgradeTutorial::OnTireReachedCheckPoint() {
    // Must come before the restart: done afterwards, it would take away the subscription that the
    // new round has just made.
    _tireLauncher->TireReachedCheckPoint.Remove(this);
    if (ShouldStartTutorial()) StartUpgradeTutorial();
}

}
