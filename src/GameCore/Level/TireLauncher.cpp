/*
 * Takes the tire through waiting, launch, checkpoint and finish with two coroutines and two event
 * handlers that share the current ramp. A launch waits out a running checkpoint sequence, plays
 * the wind-up and then unfreezes the tire. A save point swaps the ramp first, lets the tire coast
 * under a wide view, and then freezes it and rolls it up the new ramp. `Construct` must come
 * before `Initialize`, which reads the save data and subscribes to the road and the tire.
 */
#include "GameCore/Level/TireLauncher.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Engine.h"
#include "GameCore/Camera/CameraShake.h"
#include "GameCore/Camera/ICameraController.h"
#include "GameCore/Level/FinishPoint.h"
#include "GameCore/Level/Road/RoadLoader.h"
#include "GameCore/Level/RoadChunks/ChunkSavePoint.h"
#include "GameCore/Level/TireLaunchRamp.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Sounds/TireSounds.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireMovement.h"
#include "GameCore/Tire/Visual/TireVisual.h"
#include "GameCore/UI/EndScreen/EndScreen.h"
#include "GameCore/UI/InputUI/JoystickInput.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"
#include "GameModules/Helpers/CoroutineTemplates/CoroutineTemplate.h"

namespace Tolvane2::Level {

using namespace Engine;
using namespace Kestrune::Modules::SaveLoadSystem;
using Tires::Tire;
using Tires::TireSaveData;

void TireLauncher::Describe(Fields& field) {
    field("_defaultRamp", _defaultRamp);
    field("_delayBeforeTransitionToGame", _delayBeforeTransitionToGame);
    field("_toGameCameraTransitionTime", _toGameCameraTransitionTime);
    field("_delayBeforeLaunch", _delayBeforeLaunch);
    field("_startShake", _startShake);
    field("_toWholeViewTransitionTime", _toWholeViewTransitionTime);
    field("_delayBeforeTransitionToCheckPoint", _delayBeforeTransitionToCheckPoint);
    field("_checkPointTransitionTime", _checkPointTransitionTime);
    field("_delayBeforeDisableTire", _delayBeforeDisableTire);
}

void TireLauncher::Construct(Ref<ISaveLoadSystem> saveLoadSystem, Ref<Tire> tire,
                             Ref<CameraStuff::ICameraController> cameraController, Ref<Road::IRoadLoader> roadLoader,
                             Ref<UI::MainCanvas> mainCanvas) {
    _saveLoadSystem = saveLoadSystem;
    _tire = tire;
    _cameraContoller = cameraController;
    _roadLoader = roadLoader;
    _mainCanvas = mainCanvas;
}

void TireLauncher::Initialize() {
    // This is the stored object itself: the launch count is changed through it before each save,
    // and `TeleportWheelToRamp` reads the death count from it.
    _tireSaveData = _saveLoadSystem->GetData<TireSaveData>(SaveDataIds::TIRE_DATA);
    _currentRamp = _defaultRamp;
    PlaceFollowCamera();
    TeleportWheelToRamp();
    _roadLoader->PlayerReachedSavePoint.Add(this, &TireLauncher::OnPlayerReachedSavePoint);
    _tire->Finished.Add(this, &TireLauncher::OnTireFinished);
}

void TireLauncher::TeleportWheelToRamp() {
    CutToPreviewCamera();
    PlaceTireOnStartPoint();
    // Before the first death the intro takes the camera, and must keep it.
    if (_tireSaveData->FullDeathsCount != 0)
        StartRoutine(Kestrune::CoroutineTemplate::DoAfterNextFrame([this] { CutToPreviewCamera(); }));
}

void TireLauncher::CutToPreviewCamera() {
    _cameraContoller->ActivateCamera(_currentRamp->TirePreviewCamera(), 0, true);
}

void TireLauncher::PlaceFollowCamera() {
    const Transform& pose = _currentRamp->LaunchStartCamera()->GetTransform();
    _cameraContoller->TireFollowCamera()->ForceCameraPosition(pose.Position(), pose.Rotation());
}

void TireLauncher::PlaceTireOnStartPoint() {
    _currentRamp->SetHasPlayerInside(true);
    PlaceFollowCamera();
    // Freezing comes before the teleport, because a `TireCameraRig` follows the tire until it is
    // frozen and would otherwise jump to the ramp with it.
    _tire->SetIsFrozen(true);
    const Transform& start = *_currentRamp->TireStartPoint();
    _tire->TeleportTo(start.Position(), start.Rotation());
    _currentRamp->PlayRollAnimation(*_tire);
    _tire->Visual()->PlayToCameraTransitionAnimation();
}

void TireLauncher::Launch() {
    // `exchange` sets the flag and returns its old value, so a second press during the wait or the
    // wind-up ends here. `LaunchImmediate` clears the flag again.
    if (std::exchange(_isLaunching, true)) return;
    StartRoutine(LaunchAfterWindUp());
}

Routine TireLauncher::LaunchAfterWindUp() {
    // A quick player can press before the tire is on the checkpoint's ramp, whose camera would then stay for the run.
    co_await Until([this] { return !_checkPointSequence.IsRunning(); });

    _tire->Visual()->PlayLaunchAnimation();
    _tire->GetTireSounds()->TryPlayMiscSound(_tire->GetTireSounds()->LaunchSound());
    // Runs beside this routine rather than holding it up. With the defaults the blend to the
    // follow camera starts 0.3 s into the wind-up and is over at 0.8 s, while the tire leaves at 3
    // s.
    StartRoutine(Kestrune::CoroutineTemplate::WaitAndDo(_delayBeforeTransitionToGame, [this] {
        _cameraContoller->ActivateCamera(_cameraContoller->TireFollowCamera(), _toGameCameraTransitionTime, false);
    }));

    co_await Seconds(_delayBeforeLaunch);
    LaunchImmediate();
    _cameraContoller->Shake().StartShake(_startShake);
}

void TireLauncher::LaunchImmediate() {
    _currentRamp->StopTireAnimation();  // a roll-in that is still running would hold the tire back
    _currentRamp->SetHasPlayerInside(false);
    _tire->RestoreAllValues();
    _tire->SetIsFrozen(false);
    _tire->Movement()->Launch();
    IncreaseLaunchesCount();
    // Cleared before the event, so that listeners find the launch finished and already counted.
    _isLaunching = false;
    TireLaunched.Raise(*_tire);
}

void TireLauncher::IncreaseLaunchesCount() {
    // Saturating, so that a count at its upper limit stays there instead of overflowing.
    _tireSaveData->LaunchesCount = SaturatingAdd(_tireSaveData->LaunchesCount, 1);
    _saveLoadSystem->Save<TireSaveData>(SaveDataIds::TIRE_DATA);
}

void TireLauncher::OnPlayerReachedSavePoint(Chunks::ChunkSavePoint& savePoint) {
    // The ramp must be swapped first, because the routine reads `_currentRamp` for the camera and
    // for placing the tire. The routine runs up to its first wait before the event is raised,
    // which is why the end screen is open by then.
    _currentRamp = savePoint.Ramp();
    _checkPointSequence = StartRoutine(StopAtCheckPoint(savePoint));
    TireReachedCheckPoint.Raise(*_tire);
}

// With the defaults the wide view blends in over 2 s, then the ramp's camera takes over with a
// blend of 1 s. The tire is moved 0.5 s into that blend, 2.5 s after the save point was reached.
Routine TireLauncher::StopAtCheckPoint(Ref<Chunks::ChunkSavePoint> savePoint) {
    _tire->Collider()->ActivateHighFrictionMaterial();
    _tire->SetIsInDummyMode(true);
    _cameraContoller->ActivateCamera(savePoint->Camera(), _toWholeViewTransitionTime, false);
    _currentRamp->SetHasPlayerInside(true);
    ShowCheckPointScreen();

    co_await Seconds(_delayBeforeTransitionToCheckPoint);
    _cameraContoller->ActivateCamera(_currentRamp->TirePreviewCamera(), _checkPointTransitionTime, false);

    co_await Seconds(_delayBeforeDisableTire);
    // Frozen before dummy mode and high friction are undone, so that the tire gets its normal
    // behaviour back only once it is held.
    _tire->SetIsFrozen(true);
    _tire->SetIsInDummyMode(false);
    _tire->Collider()->ActivateDefaultFriction();
    PlaceTireOnStartPoint();
    _tire->Visual()->PlayDefaultAnimation();
}

void TireLauncher::ShowCheckPointScreen() {
    _mainCanvas->InputCanvas()->Disable();
    // The screen shows the distances alone; the payment that follows also holds the obstacles' coins.
    const int amount = _tire->IncomeProperty()->CalculateTotalMoney(false, 0, _tire->LocalDistanceCalculator());
    _mainCanvas->GetEndScreen()->Show(amount, "Checkpoint Reached!", true,
                                      [self = Ref<TireLauncher>(this)] { self->OnEndScreenClosed(); });
}

// The player may close the screen while the checkpoint sequence is still running. Nothing here
// waits for it, which is why `LaunchAfterWindUp` does.
void TireLauncher::OnEndScreenClosed() {
    _mainCanvas->GetEndScreen()->Hide();
    _mainCanvas->ShowTireSetup();
    _tire->Visual()->PlayToCameraTransitionAnimation();
    EndScreenClosed.Raise();
}

void TireLauncher::OnTireFinished(Tire& tire, FinishPoint& finishPoint) {
    // The tire is not frozen here, so a `TireCameraRig` goes on following it while it coasts past
    // the finish.
    tire.SetIsInDummyMode(true);
    _cameraContoller->ActivateCamera(finishPoint.FinishCamera(), _toWholeViewTransitionTime, false);
}

}
