/*
 * Starts the application in simulated time and follows it into the game scene, through repeated
 * reloads, a silent SDK and changes of graphics quality. Arrival in the game is read from the
 * application state machine. A small machine with two states of its own checks the order of exits
 * and entries, with a journal in the world as the shared record.
 */
#include "Engine/Render/Graphics.h"
#include "Engine/Scene/SceneGraph.h"
#include "GameInfrastructure/StateMachine/ApplicationStateMachine.h"
#include "GameModules/Core/LevelsService/LevelsService.h"
#include "GameModules/Core/LevelsService/SceneLoader.h"
#include "GameModules/Core/SaveSystem/FrameworkSaveData.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"
#include "GameModules/Core/SceneFader/SceneFaderController.h"
#include "GameModules/Optimization/AdaptivePerformanceService.h"
#include "Orbenna/OrbennaManager.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using namespace Kestrune::Infrastructure::StateMachine;
using namespace Kestrune::Modules;
using Application::ApplicationStateMachine;
using Application::GameApplicationState;
using Kestrune::SceneFader::SceneFaderController;

class BootTest : public Testing::WorldTest {
protected:
    bool ReachesGame(double seconds) {
        return RunUntil([] { return Services().Resolve<ApplicationStateMachine>()->IsIn<GameApplicationState>(); },
                        seconds);
    }
};

TEST_F(BootTest, BootsIntoTheGameSceneAndReloadsItBehindTheCoverWithoutLeavingAnything) {
    _data.Write("Levels.json", "{ broken");
    _game->Start();
    ASSERT_TRUE(ReachesGame(0.25));
    EXPECT_EQ(World::Get<Scenes>().LoadedPath(), "Scenes/Game.json");

    const Ref<SceneFaderController> cover = Services().Resolve<SceneFaderController>();
    std::vector<std::size_t> objectCounts;
    Services().Resolve<SceneLoader>()->OnLevelStartLoading.Add(this, [&] { EXPECT_TRUE(cover->Shown()); });
    // Subscribed after the first load, so the list holds counts for the reloads alone.
    World::Get<Scenes>().SceneLoaded.Add(this, [&] { objectCounts.push_back(World::Get<SceneGraph>().ObjectCount()); });
    ASSERT_TRUE(RunUntil([&] { return !cover->Shown(); }, 1));
    for (int i = 0; i < 100; ++i) {
        Services().Resolve<Levels::ILevelsService>()->LoadMainLevel();
        ASSERT_TRUE(ReachesGame(2));
    }
    ASSERT_EQ(objectCounts.size(), 100u);
    // The baseline is the second reload, which leaves room for objects that the first one adds
    // once.
    EXPECT_EQ(objectCounts.back(), objectCounts[1]);
}

TEST_F(BootTest, ALoadAskedForInTheLastFrameOfTheCoversHidingStillHappens) {
    _game->Start();
    ASSERT_TRUE(ReachesGame(1));
    const Ref<SceneFaderController> cover = Services().Resolve<SceneFaderController>();
    Services().Resolve<Levels::ILevelsService>()->LoadMainLevel();
    // No frame passes between the request and the end of the hiding, so the load has to survive
    // the cover being switched off under it.
    cover->HideImmediately();
    EXPECT_TRUE(ReachesGame(2));
}

TEST_F(BootTest, GoesOnAfterTenSecondsWhenTheSdkNeverAnswers) {
    OrbennaSpace::OrbennaManager::State().initStarted = true;
    _game->Start();
    EXPECT_FALSE(ReachesGame(9.9));
    // 9.9 s are already gone, so the wait has to end between there and 10.2 s.
    EXPECT_TRUE(ReachesGame(0.3));
    EXPECT_EQ(CountLogged("Vesmoro Initialized. Init Time: 10"), 1);
}

TEST_F(BootTest, AppliesTheSavedPresetAndStepsDownOnlyAfterClearlySlowWindows) {
    _data.Write("AdaptivePerformance.json", R"({"AutoQualitySettings":false,"QualitySettings":7})");
    StartApplicationContext();
    const auto saves = Services().Resolve<SaveLoadSystem::ISaveLoadSystem>();
    const auto service = FindComponent<AdaptivePerformance::AdaptivePerformanceService>();
    const Graphics& graphics = World::Get<Graphics>();
    saves->Load();
    service->Initialize();
    saves->GetData<SaveLoadSystem::Data::AdaptivePerformanceSaveData>("AdaptivePerformance")->AutoQualitySettings =
        true;
    service->OnAutoQualitySettingsChanged(true);

    // 143 frames at 46 per second last about 3.1 s and leave the level at 2. The next 150 frames
    // at 30 per second last 5 s and cost one level.
    Step(46 * 3 + 5, 1.0 / 46);
    EXPECT_EQ(graphics.QualityLevel(), 2);
    Step(30 * 5, 1.0 / 30);
    EXPECT_EQ(graphics.QualityLevel(), 1);
    service->AdController_OnRewardedStart();
    Step(10 * 20, 0.1);
    // The expected text uses the level now in force, so this checks that file and graphics agree,
    // whatever the slow frames during the ad did.
    EXPECT_EQ(_data.Read("AdaptivePerformance.json"),
              R"({"AutoQualitySettings":true,"QualitySettings":)" + std::to_string(graphics.QualityLevel()) + "}");
    service->AdController_OnRewardedEnd();
    Step(10 * 30, 0.1);

    Restart();
    _game->Start();
    Step();
    EXPECT_EQ(World::Get<Graphics>().QualityLevel(), 0);
    EXPECT_LT(World::Get<Graphics>().RenderScale(), 1);
}

struct Journal final : Object {
    std::string text;
    Ref<StateMachine> machine;
};

struct Waiting final : IState {
    void Enter() override { World::Get<Journal>().text += "+wait"; }
    void Exit() override { World::Get<Journal>().text += "-wait"; }
};

struct Passing final : IPayloadState<int> {
    void Enter(int payload) override {
        World::Get<Journal>().text += fmt::format("+pass{}", payload);
        // Changes state while the outer Enter is still running. The journal entry above is written
        // first, so the text shows the true order.
        World::Get<Journal>().machine->Enter<Waiting>();
    }
    void Exit() override { World::Get<Journal>().text += "-pass"; }
};

TEST_F(BootTest, AStateMachineExitsBeforeItEntersAlsoFromInsideAState) {
    struct Machine final : StateMachine {
        void Initialize() override { _states = CreateStatesWith<Waiting, Passing>(Services()); }
    } machine;
    World::Get<Journal>().machine = machine;
    machine.Initialize();
    machine.Enter<Waiting>();
    machine.Enter<Waiting>();
    machine.Enter<Passing>(7);
    // The second Enter leaves and re-enters the same state. Enter<Passing>(7) adds -wait+pass7,
    // and the nested call adds -pass+wait.
    EXPECT_EQ(World::Get<Journal>().text, "+wait-wait+wait-wait+pass7-pass+wait");
    // This machine was given no such state. The failed request does not give up the current one,
    // so Waiting stays in force.
    EXPECT_THROW(machine.Enter<GameApplicationState>(), std::out_of_range);
    EXPECT_TRUE(machine.IsIn<Waiting>());
}

}
