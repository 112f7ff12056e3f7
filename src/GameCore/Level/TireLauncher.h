#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Camera/ShakeData.h"
#include "GameCore/Forward.h"
#include "GameCore/Tire/TireSaveData.h"

namespace Tolvane2::Level {

class FinishPoint;
class TireLaunchRamp;

/// The flow of a run: it puts the tire on a ramp, launches it, stops it at a checkpoint and rolls it onto that
/// checkpoint's ramp, and hands it to the finish camera. Its events are the clock of the screens and the services.
/// Times are scaled seconds.
class TireLauncher final : public Engine::Component {
public:
    Engine::Event<Tires::Tire&> TireLaunched;
    /// The checkpoint's end screen is already open.
    Engine::Event<Tires::Tire&> TireReachedCheckPoint;
    /// Only a checkpoint's: the other end screens reload the scene.
    Engine::Event<> EndScreenClosed;

    void Construct(Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                   Engine::Ref<Tires::Tire> tire, Engine::Ref<CameraStuff::ICameraController> cameraController,
                   Engine::Ref<Road::IRoadLoader> roadLoader, Engine::Ref<UI::MainCanvas> mainCanvas);
    void Initialize();

    /// Between the press and the launch.
    bool IsLaunching() const { return _isLaunching; }
    /// The ramp that the tire is on, goes to or last left.
    Engine::Ref<TireLaunchRamp> CurrentRamp() const { return _currentRamp; }
    /// Over the whole life of the install.
    int LaunchesCount() const { return _tireSaveData->LaunchesCount; }

    /// Winds up, then launches. Ignored while a launch is pending.
    void Launch();
    void LaunchImmediate();
    void PlaceTireOnStartPoint();
    /// `PlaceTireOnStartPoint` with a cut to the ramp's camera.
    void TeleportWheelToRamp();
    void IncreaseLaunchesCount();

private:
    void Describe(Engine::Fields& field) override;
    void PlaceFollowCamera();
    void CutToPreviewCamera();
    Engine::Routine LaunchAfterWindUp();
    void OnPlayerReachedSavePoint(Chunks::ChunkSavePoint& savePoint);
    Engine::Routine StopAtCheckPoint(Engine::Ref<Chunks::ChunkSavePoint> savePoint);
    void ShowCheckPointScreen();
    void OnEndScreenClosed();
    void OnTireFinished(Tires::Tire& tire, FinishPoint& finishPoint);

    Engine::Ref<TireLaunchRamp> _defaultRamp;
    float _delayBeforeTransitionToGame = 0.3f;
    float _toGameCameraTransitionTime = 0.5f;
    float _delayBeforeLaunch = 3;
    CameraStuff::ShakeData _startShake;
    float _toWholeViewTransitionTime = 2;
    float _delayBeforeTransitionToCheckPoint = 2;
    float _checkPointTransitionTime = 1;
    float _delayBeforeDisableTire = 0.5f;

    Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<CameraStuff::ICameraController> _cameraContoller;
    Engine::Ref<Road::IRoadLoader> _roadLoader;
    Engine::Ref<UI::MainCanvas> _mainCanvas;

    bool _isLaunching = false;
    Engine::Ref<TireLaunchRamp> _currentRamp;
    Engine::Ref<Tires::TireSaveData> _tireSaveData;
    Engine::RoutineHandle _checkPointSequence;
};

}
