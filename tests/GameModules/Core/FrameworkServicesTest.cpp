/*
 * Exercises the framework's services for touch input, pooling, pop-ups, asset loading and haptics.
 * The fixture starts the application context; services that live in a scene come from a prefab,
 * which a test spawns itself when it needs them. Touches, steps and spawns go in, and recorded
 * callbacks, returned references and log lines come out.
 */
#include "Engine/Input/Input.h"
#include "GameCore/Utility/Rotators.h"
#include "GameModules/Core/AssetProvider/AssetProvider.h"
#include "GameModules/Core/Haptic/HapticService.h"
#include "GameModules/Core/Input/InputServices.h"
#include "GameModules/Core/Pooling/PoolService.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesConfig.h"
#include "GameModules/UI/PopUpService/PopUpService.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using namespace Kestrune::Core::Input;
using namespace Kestrune::Modules;
using namespace Pooling;

// Records its pool life as text: an opening bracket per spawn, a closing one per despawn. A
// capacity of -1 would mean that Construct never ran.
struct Spark final : Component, IPoolable {
    void Construct(Ref<PoolConfiguration> configuration) { capacity = configuration->Capacity; }
    void OnSpawn() override { uses += '('; }
    void OnDespawn() override { uses += ')'; }
    std::string uses;
    int capacity = -1;
};

class FrameworkServicesTest : public Testing::WorldTest {
protected:
    FrameworkServicesTest() { StartApplicationContext(); }

    // Left to the single tests, so that one of them can install a pool service with its own
    // configuration instead.
    static void SpawnServices() { Spawn(R"({"prefab": "Prefabs/Framework/Services.json"})"); }
    void Report(TouchPhase phase, Vector2 position) {
        World::Get<Input>().ReportTouch(0, phase, position);
        Step();
    }
};

TEST_F(FrameworkServicesTest, ADragReportsEachMoveAndEndsInASwipe) {
    SpawnServices();
    std::vector<Vector2> drags;
    std::vector<SwipeDirection> swipes;
    Services().Resolve<IInputDragService>()->OnDragAction.Add(this, [&](Vector2 delta) { drags.push_back(delta); });
    Services().Resolve<IInputSwipeService>()->OnSwipe.Add(this,
                                                          [&](SwipeData swipe) { swipes.push_back(swipe.Direction); });

    Report(TouchPhase::Began, {270, 480});
    Report(TouchPhase::Moved, {135, 480});
    Step();
    Report(TouchPhase::Moved, {0, 720});
    Report(TouchPhase::Ended, {0, 700});
    Report(TouchPhase::Began, {50, 50});
    Report(TouchPhase::Ended, {50, 50});
    // The deltas are fractions, here of 540 by 960: -135 / 540 = -0.25 and 240 / 960 = 0.25. The
    // frame without a move adds no entry, nor does the end of the touch at a new height.
    EXPECT_THAT(drags, ElementsAre(Vector2(-0.25f, 0), Vector2(-0.25f, 0.25f)));
    // The first touch goes from (270, 480) to (0, 700), further left than up. The second one does
    // not move and is still reported, as None.
    EXPECT_THAT(swipes, ElementsAre(SwipeDirection::Left, SwipeDirection::None));
}

TEST_F(FrameworkServicesTest, SwipesAreSortedIntoFourOrEightDirections) {
    using enum SwipeDirection;
    // Each row holds the swipe and the answers of four and of eight. The exact diagonal falls to
    // Up among four; (0.95, 0.31) lies about 18 degrees off the axis and counts as Right in both,
    // while (-0.8, -0.6) at about 37 degrees becomes a diagonal among eight.
    const std::tuple<Vector2, SwipeDirection, SwipeDirection> cases[] = {{{1, 1}, Up, UpRight},
                                                                         {{0.6f, 0.8f}, Up, UpRight},
                                                                         {{0.95f, 0.31f}, Right, Right},
                                                                         {{-0.8f, -0.6f}, Left, DownLeft}};
    for (const auto& [swipe, ofFour, ofEight] : cases) {
        EXPECT_EQ(Swipe4DirectionsService().FindSwipe(Normalized(swipe)), ofFour);
        EXPECT_EQ(Swipe8DirectionsService().FindSwipe(Normalized(swipe)), ofEight);
    }
}

TEST_F(FrameworkServicesTest, AFullPoolRecyclesItsOldestCopyAndForgetsThatCopysDelayedReturn) {
    SpawnServices();
    const auto pools = Services().Resolve<IPoolService>();
    const auto coin = Assets::Load<Tolvane2::RotateByX>("Prefabs/Framework/SpinningCoin.json");
    EXPECT_TRUE(pools->HasItemsToSpawn(coin));
    const auto first = pools->SpawnAndDespawnInTime(coin, 1, {1, 2, 3}, {});
    const auto second = pools->SpawnAndDespawnInTime(coin, 2, {}, {});
    EXPECT_NE(first, second);
    // Two copies are out and the pool is full, so the older one is handed out again. Its return,
    // due at 1 s, must be dropped with that, or it would be inactive at 1.9 s.
    EXPECT_EQ(pools->Spawn(coin), first);
    RunFor(1.9);
    EXPECT_TRUE(first->IsActiveAndEnabled() && second->IsActiveAndEnabled());
    RunFor(0.2);
    EXPECT_EQ(second->GetSceneObject().Path(), "Services/Pools/SpinningCoin Pool/SpinningCoin");
    EXPECT_FALSE(second->IsActiveAndEnabled());
}

TEST_F(FrameworkServicesTest, AnExhaustedPoolAndAStrangerOnlyWarn) {
    Types().AddInjected<Spark>();
    Spawn(
        R"({"PoolInstaller": {"_poolService": "."}, "PoolService": {"_defaultPoolConfig": {"PoolConfiguration": {"Capacity": 1}}}})");
    const auto pools = Services().Resolve<IPoolService>();
    const auto prefab = Assets::Load<Spark>(_data.Write("Spark.json", R"({"name": "Spark", "Spark": {}})").string());
    const Ref<Spark> spark = pools->Spawn(prefab);
    EXPECT_EQ(spark->capacity, 1) << "injected from the pool's own container";
    EXPECT_FALSE(pools->Spawn(prefab));
    pools->Despawn(spark);
    pools->Despawn(spark);
    EXPECT_EQ(pools->Spawn(prefab), spark);
    EXPECT_EQ(spark->uses, "()(");
    // One warning is for the spawn while the single copy was out, the other for the second return
    // of the same copy; "()(" above shows that this return called no OnDespawn.
    EXPECT_EQ(CountLogged("PoolService: "), 2);
}

TEST_F(FrameworkServicesTest, PopUpsOpenOneAtATimeInTheOrderAskedFor) {
    const Transform& root = Spawn(R"({"children": [
        {"name": "1", "PopUp": {"popUpType": "PopUp1", "content": "Panel"}, "children": [{"name": "Panel", "active": false}]},
        {"name": "2", "PopUp": {"popUpType": "PopUp2", "content": "Panel"}, "children": [{"name": "Panel", "active": false}]}]})")
                                .GetTransform();
    const auto service = Services().Resolve<UI::PopUpService::PopUpService>();
    service->ShowPopUp(PopUpType::PopUp2);
    // Nothing is registered until a frame has run, and the early request is dropped: the final
    // order has no leading 2.
    EXPECT_EQ(CountLogged("No PopUp2 registered"), 1);
    Step();
    for (const PopUpType type : {PopUpType::PopUp1, PopUpType::PopUp1, PopUpType::PopUp2}) service->ShowPopUp(type);

    std::string opened;
    while (const Ref<SceneObject> panel = FindObject("Panel")) {
        EXPECT_NE(root.Find("1/Panel")->GetSceneObject().IsActiveSelf(),
                  root.Find("2/Panel")->GetSceneObject().IsActiveSelf());
        opened += panel->GetTransform().Parent()->Name();
        // Hiding opens the next request in line at once, without a frame; the loop ends when
        // FindObject meets no open panel.
        panel->GetComponentInParent<UI::PopUpService::PopUp>()->Hide();
    }
    EXPECT_EQ(opened, "112");
}

TEST_F(FrameworkServicesTest, TheAssetProviderGivesOnlyWhatIsThereAndOfTheTypeAskedFor) {
    using GameResources::GameResourcesConfig;
    const auto provider = Services().Resolve<Core::AssetProvider::IAssetProvider>();
    const auto config = provider->Load<GameResourcesConfig>("Configs/GameResourcesConfig");
    EXPECT_TRUE(config);
    EXPECT_FALSE(provider->Load<GameResourcesConfig>("Configs"));
    EXPECT_FALSE(provider->Load<PoolConfiguration>("Configs/GameResourcesConfig"));

    std::vector<Ref<GameResourcesConfig>> all;
    StartRoutine(*this, provider->LoadAllAsync<GameResourcesConfig>("Configs", [&](auto loaded) { all = loaded; }));
    // The routine has started but delivers its result with the next frame.
    EXPECT_THAT(all, IsEmpty());
    Step();
    EXPECT_THAT(all, ElementsAre(config));
}

TEST_F(FrameworkServicesTest, HapticTapsReachTheDeviceOnlyWhileEnabled) {
    struct Motor final : Platform::Haptics {
        void Vibrate(Platform::HapticTap tap) override { taps.push_back(tap); }
        std::vector<Platform::HapticTap> taps;
    };
    const Motor& motor = World::Provide<Platform::Haptics>(std::make_unique<Motor>());
    const auto haptics = Services().Resolve<Core::Haptic::IHapticService>();
    haptics->TapUI();
    haptics->Enable(false);
    haptics->Heavy();
    EXPECT_THAT(motor.taps, ElementsAre(Platform::HapticTap::Selection));
}

}
