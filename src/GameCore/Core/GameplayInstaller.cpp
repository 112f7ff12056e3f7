/*
 * Publishes the game scene's service components in the injection container. Describe exposes the
 * references by name, and InstallBindings binds these same objects, most of them under an
 * interface. The references have to be filled before the bindings are installed, because the
 * container is given the objects themselves. GameplayStarter holds many of the same components by
 * their concrete types and wires those by hand.
 */
#include "GameCore/Core/GameplayInstaller.h"

#include "Engine/Engine.h"
#include "GameCore/Audio/GlobalAudioPlayer.h"
#include "GameCore/Camera/CameraController.h"
#include "GameCore/Level/KillChunkEnemiesService.h"
#include "GameCore/Level/Obstacles/ObstaclesCreator.h"
#include "GameCore/Level/Road/RoadCreator.h"
#include "GameCore/Level/Road/RoadLoader.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/LevelDataProvider.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Level/TireRevive.h"
#include "GameCore/PickUps/PickUpCreator.h"
#include "GameCore/Tire/Services/TireDistanceProgressService.h"
#include "GameCore/Tire/Services/TireIncomeService.h"
#include "GameCore/Tire/Services/TireLifeService.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/InputUI/JoystickInput.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/UI/PopUps/PopUpCreator.h"
#include "GameCore/UI/SpeechBubbles/SpeechBubblesCreatorPooled.h"
#include "GameCore/VFX/InstancedParticlesPlayer.h"

namespace Tolvane2::Core::Installers {

using namespace Engine;

// A new service needs three matching entries: the member in the header, its name here and its
// binding below.
void GameplayInstaller::Describe(Fields& field) {
    field("_mainTire", _mainTire);
    field("_cameraController", _cameraController);
    field("_tireRevive", _tireRevive);
    field("_incomeService", _incomeService);
    field("_lifeService", _lifeService);
    field("_distanceProgressService", _distanceProgressService);
    field("_levelDataProvider", _levelDataProvider);
    field("_roadCreator", _roadCreator);
    field("_roadLoader", _roadLoader);
    field("_roadProgression", _roadProgression);
    field("_tireLauncher", _tireLauncher);
    field("_globalAudioPlayer", _globalAudioPlayer);
    field("_instancedParticlesPlayer", _instancedParticlesPlayer);
    field("_pickUpCreator", _pickUpCreator);
    field("_obstaclesCreator", _obstaclesCreator);
    field("_popUpCreator", _popUpCreator);
    field("_killChunkEnemiesService", _killChunkEnemiesService);
    field("_speechBubblesCreator", _speechBubblesCreator);
    field("_joystickInput", _joystickInput);
    field("_mainCanvas", _mainCanvas);
}

// The type argument is the key that a consumer has to ask for, and the instance is an existing
// scene component. Changing a key changes what consumers must request, even though the object
// stays the same.
void GameplayInstaller::InstallBindings(Container& container) {
    container.BindInstance<Tires::Tire>(_mainTire);
    // Bound as the interface, so consumers depend on ICameraController and not on the class behind
    // it.
    container.BindInstance<CameraStuff::ICameraController>(_cameraController);
    // Bound under its own class, like the tire, KillChunkEnemiesService and the main canvas, so
    // consumers name the concrete type.
    container.BindInstance<Level::TireLauncher>(_tireLauncher);
    container.BindInstance<Tires::Properties::ITireIncomeService>(_incomeService);
    container.BindInstance<Tires::Properties::ITireLifeService>(_lifeService);
    // Only the interface is a key here. Code that needs the concrete TireRevive, as
    // GameplayStarter does, holds its own reference.
    container.BindInstance<Level::ITireRevive>(_tireRevive);
    container.BindInstance<Tires::ITireDistanceProgressService>(_distanceProgressService);
    container.BindInstance<Level::Chunks::ILevelDataProvider>(_levelDataProvider);
    container.BindInstance<Level::Road::IRoadCreator>(_roadCreator);
    container.BindInstance<Level::Road::IRoadLoader>(_roadLoader);
    container.BindInstance<Level::Road::IRoadProgression>(_roadProgression);
    container.BindInstance<Audio::IGlobalAudioPlayer>(_globalAudioPlayer);
    container.BindInstance<VFX::IInstancedParticlesPlayer>(_instancedParticlesPlayer);
    container.BindInstance<PickUps::IPickUpCreator>(_pickUpCreator);
    container.BindInstance<Level::Obstacles::IObstaclesCreator>(_obstaclesCreator);
    container.BindInstance<UI::PopUp::IPopUpCreator>(_popUpCreator);
    container.BindInstance<Level::KillChunkEnemiesService>(_killChunkEnemiesService);
    container.BindInstance<UI::SpeechBubbles::ISpeechBubbleCreator>(_speechBubblesCreator);
    // Steering code asks for IGameInput, so another kind of input could take the joystick's place
    // by a change to this binding and its member.
    container.BindInstance<UI::IGameInput>(_joystickInput);
    container.BindInstance<UI::MainCanvas>(_mainCanvas);
}

}
