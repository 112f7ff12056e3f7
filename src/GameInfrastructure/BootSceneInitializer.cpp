/*
 * Starts the application in two stages. OnStart does the work that needn't wait for the SDK and
 * launches a routine; the routine lets frames pass until the SDK is ready or its time is up, and
 * then AfterInitialized starts the ads, the analytics and the state machine. The services come in
 * through Construct, which has to run before OnStart.
 */
#include "GameInfrastructure/BootSceneInitializer.h"

#include "Engine/Core/Application.h"
#include "Engine/Engine.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAds.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAnalytics.h"
#include "GameInfrastructure/StateMachine/ApplicationStateMachine.h"
#include "GameModules/Core/SceneFader/SceneFaderController.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "GameModules/Optimization/AdaptivePerformanceService.h"
#include "Orbenna/Orbenna.h"

namespace Kestrune::Infrastructure::Application {

using namespace Engine;
using namespace Modules;

namespace {
constexpr int FRAMES_PER_SECOND = 60;
}

void BootSceneInitializer::Construct(Ref<ApplicationStateMachine> applicationStateMachine,
                                     Ref<Levels::ILevelsService> levelService,
                                     Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                                     Ref<GameResources::IGameResourcesService> gameResourcesService,
                                     Ref<AdaptivePerformance::IAdaptivePerformanceService> performanceService,
                                     Ref<TimeService::ITimeService> timeService, Ref<IGameAds> gameAds,
                                     Ref<IGameAnalytics> gameAnalytics,
                                     Ref<SceneFader::SceneFaderController> faderController) {
    _applicationStateMachine = applicationStateMachine;
    _levelService = levelService;
    _sls = saveLoadSystem;
    _gameResourcesService = gameResourcesService;
    _performanceService = performanceService;
    _timeService = timeService;
    _gameAds = gameAds;
    _gameAnalytics = gameAnalytics;
    _faderController = faderController;
}

// Only the time limit is described as a field; the services arrive through Construct.
void BootSceneInitializer::Describe(Fields& field) {
    field("_orbennaMaxInitializationTime", _orbennaMaxInitializationTime);
}

void BootSceneInitializer::OnStart() {
    // The qualifier is needed: inside this namespace, plain Application would name the namespace
    // and not the engine's class.
    World::Get<Engine::Application>().SetTargetFrameRate(FRAMES_PER_SECOND);
    _faderController->Show();
    OrbennaSpace::Orbenna::Init();
    _sls->Load();
    _gameResourcesService->Initialize();
    _performanceService->Initialize();
    StartRoutine(WaitForInitialization());
}

Routine BootSceneInitializer::WaitForInitialization() {
    float waited = 0;
    // Readiness is tested before the first frame is given up, so an SDK that is already up costs
    // no delay. With a limit of 10, the loop ends at the first frame that takes the sum above 10.
    while (waited <= _orbennaMaxInitializationTime && !OrbennaSpace::OrbennaManager::initialized()) {
        co_await NextFrame();
        waited += Time::DeltaTime();
    }
    Log::Info("Vesmoro Initialized. Init Time: {:.3g}", waited);
    // Reached after a timeout too, so an SDK that never reports ready delays the start but doesn't
    // block it.
    AfterInitialized();
}

void BootSceneInitializer::AfterInitialized() {
    _gameAds->Initialize();
    _gameAnalytics->LoadSavedData();
    // Creates the states, so it has to come before Enter.
    _applicationStateMachine->Initialize();
    // Entering this state asks the levels service for the main level.
    _applicationStateMachine->Enter<StateMachine::Application::StartupApplicationState>();
}

}
