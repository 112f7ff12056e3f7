/*
 * Brings the game scene into a playable state and records the result when the level is finished.
 * OnCreate loads the level, applies remote values, gives the services their dependencies,
 * initialises them and then connects upgrades, analytics and the finish. During play an upgrade
 * saves the tire's stats. LoadNextLevel only rewrites the saves: the new index takes effect when
 * level data is next loaded.
 */
#include "GameCore/Core/GameplayStarter.h"

#include "Engine/Engine.h"
#include "GameCore/Audio/GlobalAudioPlayer.h"
#include "GameCore/Camera/CameraController.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAnalytics.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameRemote.h"
#include "GameCore/Level/Obstacles/ObstaclesCreator.h"
#include "GameCore/Level/Road/RoadCreator.h"
#include "GameCore/Level/Road/RoadLoader.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/LevelDataProvider.h"
#include "GameCore/Level/RoadSaveData.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Level/TireRevive.h"
#include "GameCore/PickUps/PickUpCreator.h"
#include "GameCore/Tire/Services/TireIncomeService.h"
#include "GameCore/Tire/Services/TireLifeService.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/UI/SpeechBubbles/SpeechBubblesCreatorPooled.h"
#include "GameCore/VFX/InstancedParticlesPlayer.h"
#include "GameModules/Core/SaveSystem/FrameworkSaveData.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"

namespace Tolvane2::Core {

using namespace Engine;
using namespace Kestrune::Modules;
using namespace SaveLoadSystem::SaveDataIds;
using Level::RoadSaveData;
using SaveLoadSystem::Data::LevelsSaveData;
using Tires::TireSaveData;

void GameplayStarter::Describe(Fields& field) {
    field("_useCustomLevelData", _useCustomLevelData);
    field("_customLevelData", _customLevelData);
    field("_lifeSaveLevels", _lifeSaveLevels);
    field("_addToMoneyHiddenLevels", _addToMoneyHiddenLevels);
    field("_mainTire", _mainTire);
    field("_cameraController", _cameraController);
    field("_globalAudioPlayer", _globalAudioPlayer);
    field("_instancedParticlesPlayer", _instancedParticlesPlayer);
    field("_pickUpCreator", _pickUpCreator);
    field("_obstaclesCreator", _obstaclesCreator);
    field("_speechBubblesCreator", _speechBubblesCreator);
    field("_levelDataProvider", _levelDataProvider);
    field("_roadCreator", _roadCreator);
    field("_roadLoader", _roadLoader);
    field("_roadProgression", _roadProgression);
    field("_tireLauncher", _tireLauncher);
    field("_tireRevive", _tireRevive);
    field("_tireLifeService", _tireLifeService);
    field("_tireIncomeService", _tireIncomeService);
    field("_mainCanvas", _mainCanvas);
}

// Application services arrive here by injection, while the scene's own components are the
// references named in Describe. OnCreate uses both, so this has to be called before it.
void GameplayStarter::Construct(Ref<AnalyticsAndAdvertisement::IGameAnalytics> gameAnalytics,
                                Ref<AnalyticsAndAdvertisement::IGameRemote> gameRemote,
                                Ref<GameResources::IGameResourcesService> gameResourcesService,
                                Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                                Ref<TimeService::ITimeService> timeService) {
    _gameAnalytics = gameAnalytics;
    _gameRemote = gameRemote;
    _gameResourcesService = gameResourcesService;
    _saveLoadSystem = saveLoadSystem;
    _timeService = timeService;
}

void GameplayStarter::OnCreate() {
    _useCustomLevelData = false;
    // Comes first, because the steps below read the level's data and index.
    _levelDataProvider->LoadCurrentLevelData();
    // Has to precede InitializeItems, which uses the hidden income levels set here when it loads
    // the tire's stats.
    LoadRemoteData();
    ConstructItems();
    InitializeItems();
    // Subscribed after the stats were loaded, so a level change raised by loading cannot write the
    // save back.
    SubscribeToTireUpgrade();
    // Bound after the services were initialised, so the analytics handlers run behind any that
    // those services added to the same events.
    _gameAnalytics->BindToCurrentLevel(_levelDataProvider, _roadProgression, _tireLauncher, _tireRevive);
    _mainTire->Finished.Add(this, &GameplayStarter::LoadNextLevel);
}

void GameplayStarter::LoadRemoteData() {
    // Without a remote configuration the values set in the scene stay in force.
    if (!_gameRemote->Loaded()) return;
    // Taken as it is, 0 included, whereas an empty text below changes nothing.
    _addToMoneyHiddenLevels = _gameRemote->InvisibleIncomePerLevel();
    // The targets are the tire's own data objects, overwritten before the tire is constructed and
    // initialised.
    _gameRemote->OverrideObjectWithRemoteData(_gameRemote->TireLifeData(), *_mainTire->LifeProperty()->LifeData());
    _gameRemote->OverrideObjectWithRemoteData(_gameRemote->TireMassData(), *_mainTire->MassProperty()->MassData());
    _gameRemote->OverrideObjectWithRemoteData(_gameRemote->TireIncomeData(),
                                              *_mainTire->IncomeProperty()->IncomeData());
}

// Hands over references only. Keeping this pass apart from InitializeItems lets services refer to
// each other: the camera needs the tire and the tire needs the camera, and both have their
// reference before either is initialised.
void GameplayStarter::ConstructItems() {
    const Ref<Level::Chunks::LevelChunksData> level = _levelDataProvider->CurrentLevelData();
    _cameraController->Construct(_mainTire);
    _mainTire->Construct(_cameraController, _timeService);
    _pickUpCreator->Construct(_instancedParticlesPlayer);
    _roadLoader->Construct(_roadCreator, _saveLoadSystem);
    _roadCreator->Construct(level, _saveLoadSystem, _pickUpCreator, _instancedParticlesPlayer, _obstaclesCreator);
    _roadProgression->Construct(_roadCreator);
    _tireLauncher->Construct(_saveLoadSystem, _mainTire, _cameraController, _roadLoader, _mainCanvas);
    _tireLifeService->Construct(_mainTire);
    _tireIncomeService->Construct(_gameResourcesService, _roadProgression, level, _tireRevive, _mainTire,
                                  _tireLauncher);
}

void GameplayStarter::InitializeItems() {
    _cameraController->Initialize();
    _mainTire->Initialize();
    // Free income levels grow with the level index: at 10 per level, index 0 gives none and index
    // 3 gives 30.
    _mainTire->LoadStatLevels(SaturatingMultiply(_addToMoneyHiddenLevels, _levelDataProvider->LevelIndex()),
                              *_saveLoadSystem->GetData<TireSaveData>(TIRE_DATA));
    _globalAudioPlayer->Initialize();
    _instancedParticlesPlayer->Initialize();
    _pickUpCreator->Initialize();
    _obstaclesCreator->Initialize();
    _speechBubblesCreator->Initialize();
    // The road creator works with the pick-up, obstacle and particle services, so they are
    // initialised first. The progression follows, because it is built on the road creator.
    CreateRoad();
    _roadProgression->Initialize();
    _tireLauncher->Initialize();
    _tireRevive->Initialize();
    _tireLifeService->Initialize();
    _tireIncomeService->Initialize();
    _mainCanvas->Initialize();
}

void GameplayStarter::CreateRoad() {
    const int startGroup = _roadLoader->LoadStartChunkGroupIndex(_levelDataProvider->CurrentLevelData()->GroupsCount());
    _roadCreator->CreateRoad(startGroup, _saveLoadSystem->GetData<RoadSaveData>(ROAD_DATA)->PickedShieldsChunkIndex);
    // Comes after the creation, since the save points belong to the road just made.
    _roadLoader->SubscribeToRoadSavePoints();
}

void GameplayStarter::SubscribeToTireUpgrade() {
    // An upgrade of any one property saves the stats of the whole tire.
    for (const auto& property : _mainTire->AllPropertiesAsSpan())
        property->LevelChanged.Add(this, &GameplayStarter::SaveTireStats);
}

void GameplayStarter::SaveTireStats() { _mainTire->SaveStats(_saveLoadSystem); }

// Runs when the tire raises Finished. After level index 4 the save holds 5. Each save object is
// changed first and written afterwards, since Save is given only the id.
void GameplayStarter::LoadNextLevel() {
    // The stored road progress belongs to the finished level and must not carry over into the next
    // one.
    _saveLoadSystem->ClearData<RoadSaveData>(ROAD_DATA);

    const Ref<LevelsSaveData> levels = _saveLoadSystem->GetData<LevelsSaveData>(LEVELS);
    // From the level that was played: a damaged save below zero has played level 0.
    levels->LevelIndex = SaturatingAdd(_levelDataProvider->LevelIndex(), 1);
    _saveLoadSystem->Save<LevelsSaveData>(LEVELS);

    const Ref<TireSaveData> tire = _saveLoadSystem->GetData<TireSaveData>(TIRE_DATA);
    // An offset that brings the life level to the number kept. With 2 kept, a life level of 5
    // gives -3 and a life level of 1 gives +1; either sum is 2. The subtraction is done in double,
    // where int values cannot overflow.
    tire->AdditionalLifeLevels = TruncateToInt(static_cast<double>(_lifeSaveLevels) - tire->LifeLevel);
    _saveLoadSystem->Save<TireSaveData>(TIRE_DATA);
}

}
