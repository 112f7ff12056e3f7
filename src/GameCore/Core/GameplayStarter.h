#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Core/SceneServices.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Core {

/// The composition root of the game scene. When it is created, before any first frame, it chooses the level, wires the
/// scene's services and initialises them; at the finish it moves the saves on to the next level.
///
/// Handlers run in the order of their subscription, so the order of initialisation is behaviour: it is why a leg is
/// paid before its end screen opens. Its object comes last in the scene, so that all it touches has been created.
class GameplayStarter final : public Engine::Component {
public:
    void Construct(Engine::Ref<AnalyticsAndAdvertisement::IGameAnalytics> gameAnalytics,
                   Engine::Ref<AnalyticsAndAdvertisement::IGameRemote> gameRemote,
                   Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> gameResourcesService,
                   Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                   Engine::Ref<Kestrune::Modules::TimeService::ITimeService> timeService);

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    void LoadRemoteData();
    void ConstructItems();
    void InitializeItems();
    void CreateRoad();
    void SubscribeToTireUpgrade();
    void SaveTireStats();
    void LoadNextLevel();

    bool _useCustomLevelData = false;  // switched off at creation: the saved level is always the one played
    Engine::Ref<Level::Chunks::LevelChunksData> _customLevelData;
    int _lifeSaveLevels = 2;           // life levels that the player keeps into the next level
    int _addToMoneyHiddenLevels = 10;  // free income levels for each level finished

    Engine::Ref<Tires::Tire> _mainTire;
    Engine::Ref<CameraStuff::CameraController> _cameraController;
    Engine::Ref<Audio::GlobalAudioPlayer> _globalAudioPlayer;
    Engine::Ref<VFX::InstancedParticlesPlayer> _instancedParticlesPlayer;
    Engine::Ref<PickUps::PickUpCreator> _pickUpCreator;
    Engine::Ref<Level::Obstacles::ObstaclesCreator> _obstaclesCreator;
    Engine::Ref<UI::SpeechBubbles::SpeechBubblesCreatorPooled> _speechBubblesCreator;
    Engine::Ref<Level::Chunks::LevelDataProvider> _levelDataProvider;
    Engine::Ref<Level::Road::RoadCreator> _roadCreator;
    Engine::Ref<Level::Road::RoadLoader> _roadLoader;
    Engine::Ref<Level::Road::RoadProgression> _roadProgression;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
    Engine::Ref<Level::TireRevive> _tireRevive;
    Engine::Ref<Tires::Properties::TireLifeService> _tireLifeService;
    Engine::Ref<Tires::Properties::TireIncomeService> _tireIncomeService;
    Engine::Ref<UI::MainCanvas> _mainCanvas;

    Engine::Ref<AnalyticsAndAdvertisement::IGameAnalytics> _gameAnalytics;
    Engine::Ref<AnalyticsAndAdvertisement::IGameRemote> _gameRemote;
    Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> _gameResourcesService;
    Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<Kestrune::Modules::TimeService::ITimeService> _timeService;
};

}
