/*
 * On a save without a full death, hides the setup panel and the tire, plays a cutscene and then
 * launches the tire without waiting for the player. StartCutsceneAndTutorial sets the stage and
 * starts the cutscene; its callback, OnCutsceneEnded, puts the real tire where the cutscene's
 * double stands, turns the camera to it, launches it and sends the riders off. The tire's
 * visibility and the input, taken away in the first half, come back in the second, while the
 * upgrade cards stay off.
 */
#include "GameCore/Tutorial/FirstLaunchTutorial.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Rigidbody.h"
#include "GameCore/Camera/CameraController.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/TireLaunchRamp.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireMovement.h"
#include "GameCore/Tire/Visual/TireVisual.h"
#include "GameCore/Tutorial/FirstLaunchMotorcycles.h"
#include "GameCore/Tutorial/IntroCutscene.h"
#include "GameCore/UI/CutsceneCanvas.h"
#include "GameCore/UI/InputUI/JoystickInput.h"
#include "GameCore/UI/LevelProgressUI/TireRoadProgress.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/UI/UpgradeButtons/TireSetupButtons.h"
#include "GameCore/UI/UpgradeButtons/UpgradeButton.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"
#include "GameModules/Helpers/CoroutineTemplates/CoroutineTemplate.h"

using namespace Engine;

namespace Tolvane2::Tutorial {

using namespace Kestrune::Modules::SaveLoadSystem;

void FirstLaunchTutorial::Describe(Fields& field) {
    field("_tireLaunchVelocityMagnitude", _tireLaunchVelocityMagnitude);
    field("_tireLifeMultiplier", _tireLifeMultiplier);
    field("_tireStartPoint", _tireStartPoint);
    field("_startCamera", _startCamera);
    field("_toGameplayTransition", _toGameplayTransition);
    field("_cutscene", _cutscene);
    field("_motorcyclesLauncher", _motorcyclesLauncher);
}

void FirstLaunchTutorial::Construct(Ref<ISaveLoadSystem> saveLoadSystem,
                                    Ref<CameraStuff::ICameraController> cameraController, Ref<UI::IGameInput> gameInput,
                                    Ref<Tires::Tire> tire, Ref<Level::TireLauncher> tireLauncher,
                                    Ref<Level::Road::IRoadProgression> roadProgression,
                                    Ref<UI::MainCanvas> mainCanvas) {
    _saveLoadSystem = saveLoadSystem;
    _cameraController = cameraController;
    _gameInput = gameInput;
    _tire = tire;
    _tireLauncher = tireLauncher;
    _roadProgression = roadProgression;
    _mainCanvas = mainCanvas;
}

void FirstLaunchTutorial::OnStart() {
    // As long as the saved count stays at zero, the intro plays again in every scene that starts
    // this component.
    if (_saveLoadSystem->GetData<Tires::TireSaveData>(SaveDataIds::TIRE_DATA)->FullDeathsCount == 0)
        StartCutsceneAndTutorial();
    else
        SetEnabled(false);
}

void FirstLaunchTutorial::StartCutsceneAndTutorial() {
    const auto cards = _mainCanvas->GetTireSetupButtons();
    // BlockLaunchAndUpgradeTutorial checks whether these cards are active before it locks the
    // launch button, so with all of them off it leaves the button alone.
    for (const auto& card : cards->AllUpgradeButtonsAsSpan()) card->GetSceneObject().SetActive(false);
    _tire->Visual()->SetIsVisible(false);
    _tire->Visual()->PlayDefaultAnimation();
    _tireLauncher->CurrentRamp()->StopTireAnimation();
    _tireLauncher->CurrentRamp()->SetRampVisible(false);

    const Transform& view = _startCamera->GetTransform();
    // Puts the follow camera at the start view, so that it does not set out from wherever it was
    // before.
    _cameraController->TireFollowCamera()->ForceCameraPosition(view.Position(), view.Rotation());
    _cameraController->ActivateCamera(_startCamera, 0, false);
    _tire->LifeProperty()->SetTotalLifeMultiplier(_tireLifeMultiplier);
    // OnCutsceneEnded takes just the position from the double and keeps the rotation that the tire
    // has, so the turn given here carries over to the launch unless something turns the tire
    // meanwhile.
    _tire->TeleportTo(_tireStartPoint->Position(), _tireStartPoint->Rotation());

    cards->HideImmediate();
    _mainCanvas->RoadProgress()->Hide();
    _mainCanvas->GetCutsceneCanvas()->ShowBarsImmediate();
    _mainCanvas->GetCutsceneCanvas()->ScreenFadeOut();
    _gameInput->SetInputActive(false);

    // The blend time is zero while the cutscene is switched on and started, so that a camera
    // brought in at that point cuts instead of gliding. The value set after Play is for the blends
    // that follow.
    _cameraController->SetBlendTime(0);
    _cutscene->GetSceneObject().SetActive(true);
    _cutscene->Play([this] { OnCutsceneEnded(); });
    _cameraController->SetBlendTime(_toGameplayTransition);
}

void FirstLaunchTutorial::OnCutsceneEnded() {
    // Moved while still hidden, so that the jump from the start point is not seen.
    _tire->TeleportTo(_cutscene->Tire()->Position(), _tire->GetTransform().Rotation());
    _tire->Visual()->SetIsVisible(true);
    _cameraController->ActivateCamera(_cameraController->TireFollowCamera(), _toGameplayTransition, false);

    _motorcyclesLauncher->DisableOrdinaryRiders();  // before the launch lists the riders that the group holds
    _tireLauncher->LaunchImmediate();
    Tires::TireMovement& movement = *_tire->Movement();
    // Comes after LaunchImmediate, so that this velocity replaces whatever the body had: by
    // default 15 metres per second along the tire's forward direction.
    movement.RigidBody()->SetVelocity(movement.UnrotatedForward() * _tireLaunchVelocityMagnitude);

    _mainCanvas->GetCutsceneCanvas()->HideBars();
    _motorcyclesLauncher->Launch(_roadProgression->CurrentChunk());
    _gameInput->SetInputActive(true);

    // Twice, in case the timeline's last frame switches the double on again.
    const auto hideDouble = [this] { _cutscene->Tire()->GetSceneObject().SetActive(false); };
    // The real tire is already visible in the same place, so with the double left on there would
    // be two.
    hideDouble();
    StartRoutine(Kestrune::CoroutineTemplate::DoAfterNextFrame(hideDouble));
}

}
