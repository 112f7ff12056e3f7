/*
 * Declares the installer that holds one reference to each scene service and hands them to the
 * container.
 */
#pragma once

#include "Engine/Injection/Installer.h"
#include "GameCore/Core/SceneServices.h"

namespace Tolvane2::Core::Installers {

/// Binds the game scene's services, so that the scene's components can have them injected.
class GameplayInstaller final : public Engine::Installer {
    // Private here, so it is called through the base class and not on this type.
    void Describe(Engine::Fields& field) override;
    void InstallBindings(Engine::Container& container) override;

    // The members have concrete types, and the change to an interface happens only in
    // InstallBindings. SceneServices.h declares these classes by name alone, which is enough for
    // the references; the source file includes the full headers, since converting to an interface
    // needs the complete class.
    Engine::Ref<Tires::Tire> _mainTire;
    Engine::Ref<CameraStuff::CameraController> _cameraController;
    Engine::Ref<Level::TireRevive> _tireRevive;
    Engine::Ref<Tires::Properties::TireIncomeService> _incomeService;
    Engine::Ref<Tires::Properties::TireLifeService> _lifeService;
    Engine::Ref<Tires::TireDistanceProgressService> _distanceProgressService;
    Engine::Ref<Level::Chunks::LevelDataProvider> _levelDataProvider;
    Engine::Ref<Level::Road::RoadCreator> _roadCreator;
    Engine::Ref<Level::Road::RoadLoader> _roadLoader;
    Engine::Ref<Level::Road::RoadProgression> _roadProgression;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
    Engine::Ref<Audio::GlobalAudioPlayer> _globalAudioPlayer;
    Engine::Ref<VFX::InstancedParticlesPlayer> _instancedParticlesPlayer;
    Engine::Ref<PickUps::PickUpCreator> _pickUpCreator;
    Engine::Ref<Level::Obstacles::ObstaclesCreator> _obstaclesCreator;
    Engine::Ref<UI::PopUp::PopUpCreator> _popUpCreator;
    Engine::Ref<Level::KillChunkEnemiesService> _killChunkEnemiesService;
    Engine::Ref<UI::SpeechBubbles::SpeechBubblesCreatorPooled> _speechBubblesCreator;
    Engine::Ref<UI::JoystickInput> _joystickInput;
    Engine::Ref<UI::MainCanvas> _mainCanvas;
};

}
