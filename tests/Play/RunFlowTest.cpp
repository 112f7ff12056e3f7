/*
 * Follows whole runs from the ramp through death, revival, checkpoint and finish to the next
 * start, and checks coins, saves, camera and flags on the way. The tests write a save, boot,
 * launch, and then bring about the end of a leg with `Die`, `ReachCheckpoint` or `ReachFinish`.
 * `PaymentOf` wraps such an end to catch the payment as it happens, and `ExpectedIncome` works out
 * the same sum from the leg's distances. `Reload` builds the scene again, while `Boot` stands for
 * quitting and starting the game.
 */
#include "Engine/Cameras/CameraDriver.h"
#include "Engine/Render/Material.h"
#include "GameCore/Camera/ICameraController.h"
#include "GameCore/Level/DistanceFlags/AnimatedObject.h"
#include "GameCore/Level/DistanceFlags/MaxDistancePointFlagSpawner.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/LevelDataProvider.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"
#include "GameCore/Level/TireLaunchRamp.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Level/TireRevive.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Services/TireIncomeService.h"
#include "GameCore/Tire/Services/TireLifeService.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/Visual/TireVisual.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"
#include "GameCore/UI/EndScreen/EndScreen.h"
#include "GameCore/Utility/MaterialUtility.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "Support/PlayTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tolvane2;
using Kestrune::Modules::GameResources::ResourceChangeSignal;
using Tires::Properties::TireIncomeService;
using Tires::Properties::TireLifeService;

class RunFlowTest : public PlayTest {
protected:
    struct Payment {
        int coins = 0;
        bool wasScreenOpen = false;
    };

    /// Runs `endLeg`, and returns the last change of the currencies within it.
    Payment PaymentOf(const Action& endLeg, std::string_view title) {
        Payment payment;
        // The subscription belongs to this local because the handler writes into variables of this
        // call and must not be used after it.
        const Object listener;
        // Whether the title is showing is asked inside the handler, which tells if the payment
        // came before or after the screen. Later changes overwrite earlier ones.
        Services().Resolve<SignalBus>()->Subscribe<ResourceChangeSignal>(
            &listener, [&](const ResourceChangeSignal& change) { payment = {change.ChangeAmount, Shows(title)}; });
        endLeg();
        EXPECT_TRUE(Shows(title));
        return payment;
    }

    /// The income of the leg so far at income level 3.
    int ExpectedIncome(bool isFinished) const {
        const auto& leg = Tire().LocalDistanceCalculator();
        const auto& rates = *Tire().IncomeProperty()->IncomeData();
        // Each part is rounded by itself before the sum, so 2.4 and 2.4 give 4 and not 5. The
        // multiplier is applied to the whole and rounded again: at 0.1 for each level, a sum of 30
        // becomes 39.
        int sum = FindComponent<TireIncomeService>()->GainedObstaclesIncome() +
                  RoundToInt(leg.TraveledDistance() / rates.DistanceToMoneyDivision()) +
                  RoundToInt(leg.AirTraveledDistance() / rates.AirDistanceToMoneyDivision()) +
                  RoundToInt(leg.DriftTraveledDistance() / rates.DriftingToMoneyDivision()) +
                  RoundToInt(leg.HighSpeedTraveledDistance() / rates.HighSpeedToMoneyDivision());
        if (isFinished)
            sum += RoundToInt((leg.TraveledDistance() + leg.AirTraveledDistance()) / rates.FinishedToMoneyDivision());
        return RoundToInt(static_cast<float>(sum) * (1 + 3 * rates.AddToMoneyMultiplierPerLevel()));
    }

    void LaunchAndRoll(double seconds) {
        Launch();
        // The condition is never met, so the play lasts the given time, and its result says
        // nothing.
        std::ignore = PlayUntil([] { return false; }, seconds);
    }

    bool IsFollowed() const {
        return FindComponent<CameraDriver>()->LiveCamera() == Tire().CameraController()->TireFollowCamera();
    }
    // The flags are the children of the spawner, so their count is the number of flags standing.
    static const Transform& Flags() { return FindComponent<Level::MaxDistancePointFlagSpawner>()->GetTransform(); }
};

TEST_F(RunFlowTest, TheTireWaitsOnTheRampAndTwoPressesLaunchItOnce) {
    SaveVeteran();
    Boot();
    RunFor(1);
    const Level::TireLaunchRamp& ramp = *Launcher().CurrentRamp();
    EXPECT_LT(glm::distance(Tire().Position(), ramp.TireStartPoint()->Position()), 0.01f);
    EXPECT_EQ(FindComponent<CameraDriver>()->LiveCamera(), ramp.TirePreviewCamera());
    EXPECT_TRUE(ramp.HasPlayerInside());

    ASSERT_TRUE(Press("Launch"));
    RunFor(0.5);
    // The second press comes while the first is still being carried out, with the tire not yet
    // released. The veteran's one saved launch must become 2, not 3.
    Launcher().Launch();
    EXPECT_TRUE(Tire().IsFrozen());
    RunFor(4);
    EXPECT_EQ(Report().launches, 1);
    EXPECT_EQ(Saved("TireData")["LaunchesCount"].AsInteger(), 2);
    EXPECT_FALSE(ramp.HasPlayerInside());
    EXPECT_TRUE(IsFollowed());
    EXPECT_GT(Tire().Movement()->VelocityMagnitude(), 15);
}

TEST_F(RunFlowTest, ADeathAndTheFinishArePaidBeforeTheirScreenAndACheckpointAfterIt) {
    SaveVeteran();
    Boot();
    LaunchAndRoll(8);
    const Payment death = PaymentOf([this] { Tire().Die(); }, "OUT OF ENERGY");
    EXPECT_FALSE(death.wasScreenOpen);
    // Guards against a run that earned next to nothing, where a wrong formula could still agree.
    EXPECT_GT(death.coins, 20);
    EXPECT_EQ(death.coins, ExpectedIncome(false));
    EXPECT_EQ(Saved("TireData")["FullDeathsCount"].AsInteger(), 3);

    SaveVeteran();
    Boot();
    LaunchAndRoll(3);
    int expected = 0;
    // The sum is taken at the very moment the leg ends, since the distances may have changed by
    // the time `PaymentOf` returns.
    Launcher().TireReachedCheckPoint.Add(this, [&] { expected = ExpectedIncome(false); });
    const Payment checkpoint = PaymentOf([this] { ReachCheckpoint(); }, "Checkpoint Reached!");
    EXPECT_TRUE(checkpoint.wasScreenOpen);
    EXPECT_EQ(checkpoint.coins, expected);

    ASSERT_TRUE(Press("Continue"));
    LaunchAndRoll(3);
    // At the finish the sum also holds the extra part for the ground and air distance.
    Tire().Finished.Add(this, [&] { expected = ExpectedIncome(true); });
    const Payment finish = PaymentOf([this] { ReachFinish(); }, "LEVEL COMPLETED");
    EXPECT_FALSE(finish.wasScreenOpen);
    EXPECT_EQ(finish.coins, expected);
}

TEST_F(RunFlowTest, QuittingAfterACheckpointResumesThereWithTheSameCoinsAndUpgrades) {
    SaveVeteran(1000);
    Boot();
    ASSERT_TRUE(PlayUntil([this] { return _session->View().IsRolling(); }, 30));
    ReachCheckpoint();
    // Waiting for the next launch leaves time for the upgrades bought at the checkpoint, so the
    // levels read below are the final ones.
    ASSERT_TRUE(PlayUntil([this] { return Launcher().IsLaunching(); }, 30));
    const auto levels = [this] {
        return std::vector{Tire().LifeProperty()->Level(), Tire().MassProperty()->Level(),
                           Tire().IncomeProperty()->Level()};
    };
    const std::vector<int> bought = levels();
    const int coins = Coins();
    // The veteran starts at level 3, so every property must have been upgraded, or the comparison
    // after the restart would prove little.
    ASSERT_THAT(bought, Each(testing::Gt(3)));

    Boot();
    EXPECT_EQ(CurrentGroup(), 1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(levels(), bought);
}

TEST_F(RunFlowTest, ALaunchPressedBeforeTheTireIsOnTheCheckpointsRampStillLeavesFromIt) {
    SaveVeteran();
    Boot();
    Launch();
    ReachCheckpoint();
    // Called straight after the checkpoint, while the tire is still on its way. The launch has to
    // wait for the ramp, which the distance below confirms.
    Launcher().Launch();
    ASSERT_TRUE(RunUntil([this] { return Report().launches == 2; }));
    EXPECT_LT(glm::distance(Tire().Position(), Launcher().CurrentRamp()->TireStartPoint()->Position()), 0.5f);
    RunFor(2);
    EXPECT_TRUE(_session->View().IsRolling());
    EXPECT_TRUE(IsFollowed());
}

TEST_F(RunFlowTest, TheTireStaysInViewOnItsWayToTheCheckpointsRamp) {
    SaveVeteran();
    Boot();
    Launch();
    ReachCheckpoint();
    int framesOutOfView = 0;
    for (int frame = 0; frame < 240; ++frame, Step()) {
        const Vector3 point = Tire().CameraController()->WorldToViewportPoint(Tire().Position());
        // A negative depth is behind the camera, and the picture spans 0 to 1 in both directions.
        // The truth value adds 1 for each frame outside.
        framesOutOfView += point.z < 0 || point.x < 0 || point.x > 1 || point.y < 0 || point.y > 1;
    }
    // Standing frozen at the end shows that the 240 frames covered the whole way to the ramp.
    EXPECT_TRUE(Tire().IsFrozen());
    EXPECT_LE(framesOutOfView, 1) << "only the frame of the cut";
}

TEST_F(RunFlowTest, TheFinishStartsTheNextLevelAfreshWithTwoLifeLevelsAndHiddenIncome) {
    SaveVeteran();
    // Starting in the group with index 2 puts the finish within the first leg.
    _data.Write("RoadData.json", R"({"StartChunkGroupIndex":2})");
    StoreDocument(R"({"game_config":{"InvisibleIncomePerLevel":7,"TireLifeData":"{\"_initialLifeTime\":50}"}})");
    Boot();
    Launch();
    ReachFinish();
    Reload();
    EXPECT_EQ(Saved("Levels")["LevelIndex"].AsInteger(), 1);
    EXPECT_EQ(CurrentGroup(), 0);
    // One level has been completed, at 7 hidden income levels for each.
    EXPECT_EQ(Tire().IncomeProperty()->AdditionalLevel(), 7);
    const auto& life = *Tire().LifeProperty();
    EXPECT_EQ(life.Level(), 3);
    // Level 1 has the bare 50 seconds, so level 3 adds the gain of two levels.
    EXPECT_FLOAT_EQ(life.TotalLifeTimeWithoutDecoy(), 50 + 2 * life.LifeData()->AddToLifePerLevel());
}

TEST_F(RunFlowTest, TheFinishAdvancesFromTheLevelPlayedWhenTheSavedIndexIsDamaged) {
    SaveVeteran();
    _data.Write("Levels.json", R"({"LevelIndex":-3})");
    _data.Write("RoadData.json", R"({"StartChunkGroupIndex":2})");
    Boot();
    ASSERT_TRUE(FindComponent<Level::Chunks::LevelDataProvider>()->IsFirstLevel());
    Launch();
    ReachFinish();
    // The damaged index is played as level 0, so the next is 1. Adding one to the saved -3 would
    // give -2, which would be the first level over again.
    EXPECT_EQ(Saved("Levels")["LevelIndex"].AsInteger(), 1) << "not level 0 again";
}

TEST_F(RunFlowTest, AShieldRevivesATireWithLifeLeftOnTheMiddleOfTheRoad) {
    SaveVeteran(0, 2);
    Boot();
    Launch();
    RunFor(2);
    // Off the middle of the road, so that the revival has to bring the tire back to it.
    Tire().TeleportTo({4, 0.6f, 15}, {});
    Tire().Die();
    EXPECT_EQ(Shields(), 1);
    const auto glow = [this] { return Tire().Visual()->MainMaterial().GetColor(Helpers::MaterialUtility::EMISSION).r; };
    float brightest = 0;
    ASSERT_TRUE(RunUntil([&] {
        // The condition runs in every frame, which makes it a place to catch the peak of a glow
        // that is gone by the time the tire freezes.
        brightest = std::max(brightest, glow());
        return Tire().IsFrozen();
    }));
    EXPECT_THAT(brightest, testing::AllOf(testing::Gt(0.3f), testing::Le(0.4f)));
    EXPECT_EQ(glow(), 0);
    ASSERT_TRUE(RunUntil([this] { return Tire().IsAlive(); }));
    Vector3 middle, forward;
    _session->View().progression->CurrentChunk()->FindClosestPointInChunk(Tire().Position(), middle, forward);
    EXPECT_LT(glm::distance(Tire().Position(), middle + 2.0f * UP), 0.3f);
    RunFor(2.5);
    EXPECT_GT(Tire().Movement()->VelocityMagnitude(), 12);
    // A revival is not a death, so it must neither plant a flag nor count as one.
    EXPECT_EQ(Flags().ChildCount(), 0);
    EXPECT_EQ(Report().deaths, 0);
}

TEST_F(RunFlowTest, ARockStallsTheTireAndAShieldCarriesItPast) {
    SaveVeteran(0, 1);
    Boot();
    Launch();
    RunFor(1);
    Transform& rock = Spawn(R"({"prefab": "Prefabs/Road/Forest/Rock.json", "position": [2.9, 0, 15]})").GetTransform();
    Approach(rock);
    ASSERT_TRUE(RunUntil([this] { return Report().revives > 0; }, 4));
    // Ten units beyond the rock, so the revived tire can't just have been set down against it
    // again.
    EXPECT_TRUE(RunUntil([&] { return Tire().Position().z > rock.Position().z + 10; }));
    EXPECT_EQ(Report().deaths, 0);
}

TEST_F(RunFlowTest, NoShieldIsSpentOnASpentTireOrOneOverTheVoid) {
    // The first uses up the tire's life and the second leaves nothing beneath it. In both cases a
    // shield must stay unspent, though two are at hand.
    const std::vector<Action> mishaps{[] { FindComponent<TireLifeService>()->TakeHit(1000); },
                                      [this] { Tire().TeleportTo({0, -500, 0}, {}); }};
    for (const Action& mishap : mishaps) {
        SaveVeteran(0, 2);
        Boot();
        Launch();
        mishap();
        Tire().Die();
        EXPECT_EQ(Report().deaths, 1);
        EXPECT_EQ(Shields(), 2);
    }
}

TEST_F(RunFlowTest, ANewBestIsFlaggedWhereTheTireRestsAndAgainInTheNextRun) {
    SaveVeteran();
    Boot();
    EXPECT_EQ(Flags().ChildCount(), 0);
    LaunchAndRoll(5);
    const Vector3 diedAt = Tire().Position();
    Tire().Die();
    // The flag comes only once the tire has come to rest, which can take a while after the death.
    ASSERT_TRUE(RunUntil([] { return Flags().ChildCount() == 1; }, 20));
    EXPECT_LT(glm::distance(Flags().Child(0).Position(), Tire().Position()), 1);

    Reload();
    ASSERT_EQ(Flags().ChildCount(), 1);
    // Wider than above, because `diedAt` was read before the tire rolled on to its resting place.
    EXPECT_LT(glm::distance(Flags().Child(0).Position(), diedAt), 7);
}

TEST_F(WorldTest, AnAnimatedObjectHoldsItsTweensBackUnlessItPlaysOnAwake) {
    for (const bool playsOnAwake : {false, true}) {
        // The path "." names the object itself, which carries the tween as well.
        auto& animated = Spawn<Level::AnimatedObject>(fmt::format(
            R"({{"AnimatedObject": {{"_animations": ["."], "_playOnAwake": {}}}, "TweenAnimation": {{"value": 2}}}})",
            playsOnAwake));
        RunFor(1.1);
        EXPECT_EQ(animated.GetTransform().LocalScale().x, playsOnAwake ? 2 : 1);
        animated.Play();
        RunFor(1.1);
        // The tween goes to a fixed scale, so playing it a second time still ends at 2 and not at
        // 4.
        EXPECT_EQ(animated.GetTransform().LocalScale().x, 2);
    }
}

TEST_F(RunFlowTest, AnalyticsCountsGroupsAsLevelsAndReportsNoStartTwice) {
    SaveVeteran();
    Boot();
    Launch();
    // The group was already reported as started, so the launch after this restart must not add a
    // second `level_start`.
    Boot();  // in the middle of the run
    Launch();
    ReachCheckpoint();
    ASSERT_TRUE(Press("Continue"));
    Launch();
    FindComponent<TireLifeService>()->TakeHit(1000);  // else the group's gift revives it
    Tire().Die();
    Step();
    EXPECT_THAT(EventNames("level_"), ElementsAre("level_start", "level_complete", "level_start", "level_fail"));
    // The closing bracket keeps an index such as 10 from matching as 1.
    EXPECT_EQ(CountLogged("Level Completed. Level 1. Context: global_level_1 chunk_index_1<"), 1);
    EXPECT_THAT(Contexts("level_fail"), ElementsAre("global_level_1 chunk_index_2"));
    // The whole text is compared, so an added key or another order of keys fails here too.
    EXPECT_EQ(_data.Read("AdsData.json"), R"({"CurrentLevelIndex":2,"StartLevelInvoked":false})");
}

}
}
