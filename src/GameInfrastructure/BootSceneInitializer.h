/*
 * Declares the component that runs the boot sequence, with forward declarations of the services so
 * that includers of this header need none of theirs. Control goes from Construct to OnStart, on to
 * the routine WaitForInitialization, and from its end to AfterInitialized. The injected references
 * are the state that these steps share.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Kestrune::Infrastructure::StateMachine::Application {
// Forward declarations are enough while the class merely stores references; the source file needs
// the full types of the services it calls.
class ApplicationStateMachine;
}
namespace Kestrune::Modules::AdaptivePerformance {
class IAdaptivePerformanceService;
}
namespace Kestrune::Modules::GameResources {
class IGameResourcesService;
}
namespace Kestrune::Modules::Levels {
class ILevelsService;
}
namespace Kestrune::Modules::SaveLoadSystem {
class ISaveLoadSystem;
}
namespace Kestrune::Modules::TimeService {
class ITimeService;
}
namespace Kestrune::SceneFader {
class SceneFaderController;
}
namespace Tolvane2::Core::AnalyticsAndAdvertisement {
class IGameAds;
class IGameAnalytics;
}

namespace Kestrune::Infrastructure::Application {

/// All that the boot scene does: bring up the application's services in order, give the publishing SDK a bounded time
/// to start, and hand over to the application's state machine.
class BootSceneInitializer final : public Engine::Component {
    using ApplicationStateMachine = StateMachine::Application::ApplicationStateMachine;
    using IGameAds = Tolvane2::Core::AnalyticsAndAdvertisement::IGameAds;
    using IGameAnalytics = Tolvane2::Core::AnalyticsAndAdvertisement::IGameAnalytics;

public:
    // Stores the references and calls nothing on them, so no service has to be ready at this
    // point.
    void Construct(Engine::Ref<ApplicationStateMachine> applicationStateMachine,
                   Engine::Ref<Modules::Levels::ILevelsService> levelService,
                   Engine::Ref<Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                   Engine::Ref<Modules::GameResources::IGameResourcesService> gameResourcesService,
                   Engine::Ref<Modules::AdaptivePerformance::IAdaptivePerformanceService> performanceService,
                   Engine::Ref<Modules::TimeService::ITimeService> timeService, Engine::Ref<IGameAds> gameAds,
                   Engine::Ref<IGameAnalytics> gameAnalytics,
                   Engine::Ref<SceneFader::SceneFaderController> faderController);

private:
    void Describe(Engine::Fields& field) override;
    // The ads, the analytics and the state machine may not be up yet when this returns, as they
    // wait for the routine.
    void OnStart() override;
    // A coroutine that resumes frame by frame and uses this object's members each time, so the
    // component has to outlive it.
    Engine::Routine WaitForInitialization();
    // Called once, at the end of the routine.
    void AfterInitialized();

    // An upper bound and not a fixed delay: an SDK that is ready after 2 seconds ends the wait at
    // about 2.
    float _orbennaMaxInitializationTime = 10;  // scaled seconds
    Engine::Ref<ApplicationStateMachine> _applicationStateMachine;
    Engine::Ref<Modules::Levels::ILevelsService> _levelService;
    Engine::Ref<Modules::SaveLoadSystem::ISaveLoadSystem> _sls;
    Engine::Ref<Modules::GameResources::IGameResourcesService> _gameResourcesService;
    Engine::Ref<Modules::AdaptivePerformance::IAdaptivePerformanceService> _performanceService;
    Engine::Ref<Modules::TimeService::ITimeService> _timeService;
    Engine::Ref<IGameAds> _gameAds;
    Engine::Ref<IGameAnalytics> _gameAnalytics;
    Engine::Ref<SceneFader::SceneFaderController> _faderController;
};

}
