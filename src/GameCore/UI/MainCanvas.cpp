/*
 * Connects the panels of the game scene to the run. Construct passes services to the panels that
 * need them, and Initialize prepares the panels, subscribes to the tire, revive and launcher
 * events, and leaves the upgrade buttons shown with steering off. A launch swaps those two; a
 * failed revive or a finish turns steering off and opens the end screen with the run's coins. The
 * conversion helpers all end in the viewport one.
 */
#include "GameCore/UI/MainCanvas.h"

#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Audio/GlobalAudioPlayer.h"
#include "GameCore/Camera/ICameraController.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Level/TireRevive.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Services/ITireIncomeService.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/CutsceneCanvas.h"
#include "GameCore/UI/DynamicVelocityLabels/DynamicTireLabels.h"
#include "GameCore/UI/EndScreen/EndScreen.h"
#include "GameCore/UI/HoldButton.h"
#include "GameCore/UI/InputUI/JoystickInput.h"
#include "GameCore/UI/LevelProgressUI/TireRoadProgress.h"
#include "GameCore/UI/MovingDisplaysUI/MovingDisplaysScreen.h"
#include "GameCore/UI/OffersUI/OfferDisplays.h"
#include "GameCore/UI/SettingsUI/SettingsScreen.h"
#include "GameCore/UI/UpgradeButtons/TireSetupButtons.h"
#include "GameModules/QA/QAConsole.h"

using namespace Engine;
using Kestrune::Modules::GameResources::IGameResourcesService;
using Tolvane2::Core::AnalyticsAndAdvertisement::IGameAds;

namespace Tolvane2::UI {

void MainCanvas::Construct(Ref<IGameResourcesService> resourcesService, Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                           Ref<IGameAds> gameAds, Ref<CameraStuff::ICameraController> cameraController,
                           Ref<Tires::Tire> mainTire, Ref<Level::ITireRevive> tireRevive,
                           Ref<Level::TireLauncher> tireLauncher,
                           Ref<Tires::Properties::ITireIncomeService> incomeService) {
    _cameraController = cameraController;
    _audioPlayer = audioPlayer;
    _mainTire = mainTire;
    _tireRevive = tireRevive;
    _tireLauncher = tireLauncher;
    _incomeService = incomeService;

    // The panels must already be assigned here. _roadProgress is not among those constructed, so
    // it needs its own Construct before Initialize runs.
    _tireSetupButtons->Construct(resourcesService, audioPlayer, gameAds, mainTire);
    _offerDisplays->Construct(resourcesService, gameAds, this, mainTire, tireLauncher);
    _inputCanvas->SetTireMovement(mainTire->Movement());
}

void MainCanvas::Initialize() {
    _endScreen->Initialize();
    _endScreen->HideImmediate();
    // Registers its handlers for the finish and the failed revive before FollowRun adds the
    // canvas's own to the same events.
    _roadProgress->Initialize();
    FollowRun();

    _tireSetupButtons->Initialize();
    // Hiding at once gives Show a hidden state to start from.
    _tireSetupButtons->HideImmediate();
    _tireSetupButtons->Show();
    _inputCanvas->Initialize();
    _movingDisplaysScreen->Initialize();
    _cutsceneCanvas->Initialize();
    _offerDisplays->Initialize();
    _tireSetupButtons->LaunchButton()->Clicked.Add(this, &MainCanvas::LaunchTire);

    InitializeMenus();
    // Steering stays off until ActivateGameplayUI, and this has to come after the input canvas is
    // initialised.
    _inputCanvas->Disable();
}

void MainCanvas::ShowTireSetup() {
    _inputCanvas->Disable();
    _tireSetupButtons->Show();
}

Vector2 MainCanvas::ConvertWorldPositionToCanvas(Vector3 worldPoint) const {
    // The camera's viewport point loses its depth here, as the next conversion takes only x and y.
    return ConvertViewportPositionToCanvas(_cameraController->WorldToViewportPoint(worldPoint));
}

Vector2 MainCanvas::ConvertScreenPositionToCanvas(Vector2 screenPoint) const {
    return ConvertViewportPositionToCanvas(_cameraController->ScreenToViewportPoint(Vector3(screenPoint, 0)));
}

Vector2 MainCanvas::ConvertViewportPositionToCanvas(Vector2 viewportPoint) const {
    // Viewport coordinates run from 0 to 1 from a corner, so subtracting 0.5 moves the origin to
    // the middle. On a canvas of 1080 by 1920, (0.75, 0.5) becomes (270, 0).
    return (viewportPoint - 0.5f) * _canvasRect->Size();
}

void MainCanvas::Describe(Fields& field) {
    field("_canvasRect", _canvasRect);
    field("_openSettingsButton", _openSettingsButton);
    field("_openQaConsole", _openQaConsole);
    field("_settingsScreen", _settingsScreen);
    field("_qaConsole", _qaConsole);
    field("_endScreen", _endScreen);
    field("_loseText", _loseText);
    field("_winText", _winText);
    field("_tireSetupButtons", _tireSetupButtons);
    field("_inputCanvas", _inputCanvas);
    field("_dynamicTireLabels", _dynamicTireLabels);
    field("_roadProgress", _roadProgress);
    field("_offerDisplays", _offerDisplays);
    field("_movingDisplaysScreen", _movingDisplaysScreen);
    field("_cutsceneCanvas", _cutsceneCanvas);
}

void MainCanvas::FollowRun() {
    // Death only stops the steering, since a revive may still follow and turn it on again. The
    // losing screen waits for ReviveFailed.
    _mainTire->Died.Add(this, [this] { _inputCanvas->Disable(); });
    _mainTire->Revived.Add(this, [this] { _inputCanvas->Activate(); });
    _tireRevive->ReviveFailed.Add(this, [this] { ShowOverScreen(_loseText, false); });
    _mainTire->Finished.Add(this, [this] { ShowOverScreen(_winText, true); });
    // Covers launches that do not come from the launch button.
    _tireLauncher->TireLaunched.Add(this, &MainCanvas::ActivateGameplayUI);
}

void MainCanvas::InitializeMenus() {
    _settingsScreen->Initialize();
    // Each menu is initialised first and then hidden, so none is open when the scene starts.
    _settingsScreen->HideImmediate();
    _qaConsole->Initialize();
    _qaConsole->Hide();
    _openSettingsButton->Clicked.Add(this, [this] { _settingsScreen->Show(); });
    // The console opens on a hold, unlike the settings, which open on a click.
    _openQaConsole->ButtonHeld.Add(this, [this] { _qaConsole->Show(); });
}

void MainCanvas::ShowOverScreen(const std::string& message, bool reachedNewChunk) {
    _inputCanvas->Disable();
    // Worked out when the screen opens, from the tire's finished state, obstacle income and
    // distance as they stand then. Whatever resets these for another run must come later.
    const int gainedCoins = _mainTire->IncomeProperty()->CalculateTotalMoney(
        _mainTire->IsFinished(), _incomeService->GainedObstaclesIncome(), _mainTire->LocalDistanceCalculator());
    _endScreen->Show(gainedCoins, message, reachedNewChunk);
}

void MainCanvas::LaunchTire() {
    _audioPlayer->PlayClickSound(true);
    _tireLauncher->Launch();
    // The TireLaunched handler runs the same method, so one click may call it twice; whatever is
    // added there must bear repetition.
    ActivateGameplayUI();
}

void MainCanvas::ActivateGameplayUI() {
    _inputCanvas->Activate();
    _tireSetupButtons->Hide();
}

}
