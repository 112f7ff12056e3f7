/*
 * Compares what the displays of a run show with the tire and the services behind them: level bar,
 * life bar, speed effects, stunt labels, coin streak and riders panel. BootWith lays out the save
 * records and only then boots. The tests go on to launch and either play, force a speed with
 * HoldSpeed, or raise the game's own signals by hand to bring about one hit, pick-up or kill. Many
 * displays appear late or move by animation, so the run times between the steps belong to what is
 * checked.
 */
#include "Engine/Core/Screen.h"
#include "Engine/Particles/UIParticles.h"
#include "Engine/Render/Material.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Camera/ICameraController.h"
#include "GameCore/Creatures/Creature.h"
#include "GameCore/Creatures/CreatureLauncher.h"
#include "GameCore/Level/KillChunkEnemiesService.h"
#include "GameCore/Level/Obstacles/Obstacle.h"
#include "GameCore/Level/Obstacles/ObstaclesDetector.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/Road/RoadCreator.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/PickUps/PickUp.h"
#include "GameCore/PickUps/PickUpDetector.h"
#include "GameCore/Tire/Services/ITireDistanceProgressService.h"
#include "GameCore/Tire/Services/TireLifeService.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/LevelEnemiesUI/EnemyDisplay.h"
#include "GameCore/UI/LevelProgressUI/TireRoadProgress.h"
#include "Support/PlayTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tolvane2;
using namespace UI::LevelProgress;
using testing::Pointwise;

class HudTest : public PlayTest {
protected:
    /// A player past the tutorials, with these fields laid over the tire's record.
    void BootWith(std::string_view tireData = "{}") {
        SaveVeteran();
        _data.Write("Levels.json", R"({"LevelIndex": 3})");  // the forest again
        // The veteran's record is the base and only the given fields are replaced, so the default
        // of an empty object leaves it as it is.
        Json record = Saved("TireData");
        record.Merge(Json::Parse(tireData));
        _data.Write("TireData.json", record.ToString());
        Boot();
    }

    /// The component of the first object below `within` that has this name, hidden or not.
    template <class T>
    static T& Part(std::string_view within, std::string_view name) {
        for (const Ref<T>& part : FindObject(within)->GetComponentsInChildren<T>(true))
            if (part->Name() == name) return *part;
        throw std::logic_error(fmt::format("{} has no {}", within, name));
    }
    static std::string TextOf(std::string_view within, std::string_view name) {
        return Part<Text>(within, name).GetText();
    }
    static bool IsOn(std::string_view within, std::string_view name = "Content") {
        // Asks for the whole hierarchy, so a part that is active itself but sits under a hidden
        // parent counts as off.
        return Part<RectTransform>(within, name).GetSceneObject().IsActiveInHierarchy();
    }

    static FullRoadProgress& Bar() { return Part<FullRoadProgress>("RoadProgress", "LevelBar"); }
    static float PanelAlpha() { return Part<CanvasGroup>("RoadProgress", "Content").Alpha(); }
    /// How far each segment looks filled.
    static std::vector<float> Fills() {
        std::vector<float> fills;
        // Width of the fill over width of its segment: 30 in a segment of 120 is 0.25.
        for (const Ref<ChunkProgressDisplay>& segment : Bar().AllProgressDisplaysAsSpan())
            fills.push_back(segment->Progress()->Size().x / RectTransform::Of(*segment).Size().x);
        return fills;
    }
    // Pointwise also compares the lengths, so a bar with more or fewer segments than values fails.
    static auto Are(std::vector<float> values) { return Pointwise(FloatNear(0.02f), std::move(values)); }
    static int LitMarks() {
        // Unlike Part, this search leaves hidden objects out, so a mark counts as lit once its
        // Done image is active.
        const auto images = Bar().GetComponentsInChildren<Image>();
        return static_cast<int>(
            std::ranges::count_if(images, [](const Ref<Image>& image) { return image->Name() == "Done"; }));
    }

    void HoldSpeed(float speed, double seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / FRAME); ++frame) {
            // Set anew before each frame, so that whatever slows the tire acts for one frame at
            // most. Only the length of the velocity changes; the tire must already be moving, as a
            // zero vector has no direction to keep.
            Tire().Movement()->RigidBody()->SetVelocity(Normalized(Tire().Movement()->Velocity()) * speed);
            Step();
        }
    }
};

TEST_F(HudTest, WhatFollowsTheTireKeepsItsPlaceInSlowFrames) {
    BootWith();
    Launch();
    RunFor(2);
    // Both heights are fractions of the screen, so the camera's own movement drops out of the
    // difference.
    const auto heightAboveTire = [&](std::string_view name) {
        const float tire = Tire().CameraController()->WorldToViewportPoint(Tire().Position()).y;
        return FindObject(name)->GetTransform().Position().y / World::Get<Screen>().Size().y - tire;
    };
    const float lifeBar = heightAboveTire("LifeBar");
    const float speedometer = heightAboveTire("Speedometer");
    // In frames of 0.1 s a display that trailed one frame behind would be off by a tenth of a
    // second of travel.
    Step(6, 0.1);
    EXPECT_NEAR(heightAboveTire("LifeBar"), lifeBar, 0.02f);
    EXPECT_NEAR(heightAboveTire("Speedometer"), speedometer, 0.02f);
}

TEST_F(HudTest, TheLevelBarFollowsTheTireFromTheRampToTheFinish) {
    BootWith();
    EXPECT_EQ(TextOf("LevelBar", "Label"), "LVL 4");
    EXPECT_EQ(TextOf("LevelBar", "Completed"), "0/3");
    EXPECT_THAT(Fills(), Are({0, 0, 0}));
    EXPECT_FALSE(IsOn("RoadProgress", "Run"));

    Launch();
    ASSERT_TRUE(PlayUntil([] { return Fills()[0] > 0.1f; }, 20));
    const Rect fill = Bar().AllProgressDisplaysAsSpan()[0]->Progress()->ScreenRect();
    EXPECT_NEAR(Part<RectTransform>("RoadProgress", "Tire").Position().x, fill.Max().x, 1);
    EXPECT_NEAR(Part<ChunkProgressDisplay>("RoadProgress", "Run").CurrentProgressAmount(), Fills()[0], 0.001f);
    // stoi stops at the first character that is no digit, so a unit after the number does not
    // matter.
    EXPECT_NEAR(std::stoi(TextOf("DistanceTag", "Metres")), Tire().LocalDistanceCalculator().TraveledDistance(), 1);

    ReachCheckpoint();
    RunFor(0.5);
    EXPECT_EQ(TextOf("RoadProgress", "Completed"), "1/3");
    EXPECT_THAT(Fills(), Are({1, 0, 0}));
    EXPECT_EQ(LitMarks(), 1);
    EXPECT_EQ(PanelAlpha(), 0);

    ASSERT_TRUE(Press("Continue"));
    Launch();
    RunFor(0.5);
    EXPECT_EQ(PanelAlpha(), 1);
    ReachFinish();
    RunFor(0.5);
    EXPECT_EQ(TextOf("RoadProgress", "Completed"), "3/3");
    EXPECT_EQ(Bar().GetCurrentNormalizedTotalProgress(), 1.02f);
    EXPECT_EQ(LitMarks(), 3);
    EXPECT_EQ(PanelAlpha(), 0);
}

TEST_F(HudTest, ABarThatStartsAtACheckpointHasItLitAndCanBeDrivenByATotal) {
    _data.Write("RoadData.json", R"({"StartChunkGroupIndex": 1})");
    BootWith();
    EXPECT_EQ(LitMarks(), 1);
    EXPECT_NEAR(Bar().GetCurrentNormalizedTotalProgress(), 1 / 3.0f, 0.01f);

    Bar().SetTotalNormalizedProgress(0.8f);
    // The total is spread over three segments: 0.8 * 3 = 2.4 fills two and 0.4 of the third.
    // Below, 0.1 * 3 = 0.3 fills part of the first.
    EXPECT_THAT(Fills(), Are({1, 1, 0.4f}));
    Bar().SetTotalNormalizedProgress(0.1f);
    EXPECT_THAT(Fills(), Are({0.3f, 0, 0}));
    // The first mark was lit by the starting checkpoint, the second when 0.8 went past two thirds.
    // Going back to 0.1 puts out neither.
    EXPECT_EQ(LitMarks(), 2) << "a mark stays lit";

    TireRoadProgress& panel = *FindComponent<TireRoadProgress>();
    // Both calls are needed: the first hides the panel now, the second keeps the launch from
    // showing it again.
    panel.HideImmediate();
    panel.SetCanAutoShowOnLaunch(false);
    Launch();
    RunFor(0.5);
    EXPECT_EQ(PanelAlpha(), 0);
}

TEST_F(HudTest, PassingAWorthwhileBestPointIsCelebrated) {
    // The two values lie on either side of 0.05, from where a best point gets a marker and
    // confetti. The new record itself is announced for both.
    for (const float best : {0.04f, 0.1f}) {
        SCOPED_TRACE(best);
        BootWith(fmt::format(R"({{"MaxNormalizedChunkProgress": {}}})", best));
        Launch();
        RunFor(0.6);
        const RectTransform& marker = Part<RectTransform>("Gauge", "Marker");
        EXPECT_EQ(IsOn("Gauge", "Marker"), best > 0.05f);
        if (best > 0.05f) EXPECT_FLOAT_EQ(marker.AnchoredPosition().y, best * marker.ParentRect()->Size().y);

        ASSERT_TRUE(PlayUntil([] { return IsOn("DistanceTag", "NewRecord"); }, 20));
        EXPECT_NEAR(Fills()[0], best, 0.01f);
        RunFor(0.2);
        const UIParticles& confetti = Part<UIParticles>("RunHud", "RecordConfetti");
        EXPECT_EQ(confetti.IsAlive(), best > 0.05f);
        // For the lower value this holds at once, since no confetti was started.
        EXPECT_TRUE(PlayUntil([&] { return !confetti.IsAlive(); }, 8));
    }
}

TEST_F(HudTest, UpgradedLifeLiesOnTheBarInLayersThatDrainFirst) {
    BootWith(R"({"LifeLevel": 0, "AdditionalLifeLevels": 0})");
    const Image& base = Part<Image>("LifeBar", "Fill");
    EXPECT_EQ(base.GetTransform().ChildCount(), 0);
    EXPECT_FALSE(IsOn("LifeBar"));

    Tires::Properties::TireLifeProperty& life = *Tire().LifeProperty();
    const float first = life.InitialLifeTimeMultiplied();
    while (life.TotalLifeTime() < 3 * first) life.SetLevel(life.Level() + 1, 0);
    ASSERT_EQ(base.GetTransform().ChildCount(), 2);
    const Image& lower = *base.GetTransform().Children()[0]->GetComponent<Image>();
    const Image& upper = *base.GetTransform().Children()[1]->GetComponent<Image>();
    EXPECT_NE(lower.GetColor(), upper.GetColor());

    Launch();
    RunFor(1);
    EXPECT_TRUE(IsOn("LifeBar"));
    const float left = Services().Resolve<Tires::Properties::ITireLifeService>()->TireLifeTimeLeft();
    EXPECT_EQ(base.FillAmount(), 1);
    EXPECT_EQ(lower.FillAmount(), 1);
    // Each layer holds 1.5 times the one below: first, 1.5 * first and 2.25 * first. The upper one
    // thus begins at 2.5 * first, and with 3 * first left it is filled to 0.5 / 2.25, about 0.22.
    // It drains before the others, which are still full here.
    EXPECT_NEAR(upper.FillAmount(), (left - 2.5f * first) / (2.25f * first), 0.001f);

    Tire().Die();
    RunFor(0.5);
    EXPECT_FALSE(IsOn("LifeBar"));
    EXPECT_FALSE(IsOn("Speedometer"));
}

TEST_F(HudTest, EachHitShakesTheLifeBarAsItsAnimationsAreSetUpThen) {
    BootWith();
    Launch();
    RunFor(1);
    auto& punch = Part<TweenAnimation>("LifeBar", "Heart");
    const Transform& heart = punch.GetTransform();
    // Inactive, because it only serves as the signal's argument and must not be hit on the road.
    auto& cone = Spawn<Level::Obstacles::Obstacle>(R"({"prefab": "Prefabs/Obstacles/Cone.json", "active": false})");
    const auto hitAndWait = [&](double seconds) {
        Tire().GetObstaclesDetector()->ObstacleDetected.Raise(cone);
        RunFor(seconds);
        return glm::distance(heart.LocalScale(), Vector3(1));
    };
    EXPECT_EQ(hitAndWait(0.5), 0) << "an authored punch of 0.35 s";
    punch.SetDuration(1.2f);
    EXPECT_GT(hitAndWait(0.5), 0.01f) << "the next hit makes its punch anew, of 1.2 s";
    // Together with the 0.5 s above this makes 1.3 s, just past the 1.2 s of the new punch, so the
    // heart must be back at its exact size.
    RunFor(0.8);
    EXPECT_EQ(glm::distance(heart.LocalScale(), Vector3(1)), 0);
}

TEST_F(HudTest, SpeedDecidesTheBlurTheWarningAndTheSpeedometersColour) {
    BootWith();
    const auto blur = [] { return Part<Image>("RunHud", "SpeedBlur").GetMaterial()->GetFloat("_Strength"); };
    const Text& speedometer = Part<Text>("Speedometer", "Speed");
    EXPECT_FALSE(IsOn("LowSpeedWarning")) << "standing on the ramp is no danger";
    EXPECT_FALSE(IsOn("Speedometer"));

    Launch();
    float strongestBlur = 0;
    // The condition keeps the maximum as it goes and stops at the first trace of blur, so running
    // out of the 5 s is the wanted result.
    EXPECT_FALSE(PlayUntil([&] { return (strongestBlur = std::max(strongestBlur, blur())) > 0; }, 5)) << "a cruise";
    // The factor 3.6 turns metres per second into kilometres per hour: 10 is shown as 36.
    EXPECT_EQ(std::stoi(speedometer.GetText()), RoundToInt(Tire().Movement()->VelocityMagnitude() * 3.6f));
    EXPECT_TRUE(IsOn("Speedometer"));
    HoldSpeed(33, 0.1);
    EXPECT_EQ(blur(), 10);
    EXPECT_EQ(Material::Load("Materials/SpeedBlur.json")->GetFloat("_Strength"), 0) << "the shared one is left alone";

    HoldSpeed(3, 1);
    EXPECT_TRUE(IsOn("LowSpeedWarning"));
    EXPECT_LT(speedometer.GetColor().g, 0.1f);
    HoldSpeed(12, 1);
    EXPECT_FALSE(IsOn("LowSpeedWarning"));
    EXPECT_GT(speedometer.GetColor().g, 0.9f);
}

TEST_F(HudTest, OrdinaryPlayBlursThePictureOnlyInTheAir) {
    BootWith();
    // Taken once before the launch, so the effect has to keep writing to this same material.
    const std::shared_ptr<Material> blur = Part<Image>("RunHud", "SpeedBlur").GetMaterial();
    Launch();
    ASSERT_TRUE(PlayUntil([&] { return blur->GetFloat("_Strength") > 1; }, 180));
    // PlayUntil stops in the frame in which the blur appears, so this looks at that very moment
    // and not at a later landing.
    EXPECT_TRUE(Tire().GetDistanceCalculator().IsFlying());
}

TEST_F(HudTest, TheFlashGrowsWithTheImpact) {
    BootWith();
    const CanvasGroup& flash = Part<CanvasGroup>("RunHud", "ImpactFlash");
    // Below a power of 5 there is no flash; from there its peak is a tenth of the power, so 7.5
    // gives 0.75, and 12 is capped at 1.
    for (const auto [power, expected] : {std::pair{4.9f, 0.0f}, {5, 0.5f}, {7.5f, 0.75f}, {12, 1}}) {
        Tire().GetCollisionDetector()->ImpactDetected.Raise(Tire(), power);
        float peak = 0;
        // The alpha is read before each step, so a peak right at the signal is not missed. The 30
        // frames must also be enough for the flash to fade out.
        for (int frame = 0; frame < 30; ++frame, Step()) peak = std::max(peak, flash.Alpha());
        EXPECT_NEAR(peak, expected, 0.01f) << power;
        EXPECT_EQ(flash.Alpha(), 0);
    }
}

TEST_F(HudTest, AStuntCountsOnOverAShortBreakAndAnewAfterALongOne) {
    BootWith();
    Launch();
    HoldSpeed(12, 1);
    const auto count = [] { return std::stoi(TextOf("HighSpeed", "Amount")); };
    EXPECT_FALSE(IsOn("HighSpeed"));

    HoldSpeed(22, 1);
    // The count grows by about 25 a second above the stunt speed. After the short break it goes
    // on, 1.2 s in all making 30, where a new start would show 5. After the long break 0.4 s make
    // 10.
    EXPECT_NEAR(count(), 25, 2);
    HoldSpeed(12, 0.1);
    HoldSpeed(22, 0.2);
    EXPECT_NEAR(count(), 30, 2);
    HoldSpeed(12, 1);
    EXPECT_FALSE(IsOn("HighSpeed"));
    HoldSpeed(22, 0.4);
    EXPECT_NEAR(count(), 10, 2);

    const Transform& label = Part<RectTransform>("HighSpeed", "Content");
    // With the 0.4 s above, the speed has now been held for 3.4 s without praise; one more second
    // brings it.
    HoldSpeed(22, 3);
    EXPECT_EQ(label.LocalScale().x, 0) << "top speed is praised only once it has been held for a while";
    HoldSpeed(22, 1);
    EXPECT_EQ(label.LocalScale().x, 1);
}

TEST_F(HudTest, CoinsMakeAStreakAndShieldsAPopUp) {
    BootWith();
    const auto pickUp = [this](std::string_view prefab) {
        Tire().GetPickUpDetector()->PickUpDetected.Raise(
            Spawn<PickUps::PickUp>(fmt::format(R"({{"prefab": "{}", "active": false}})", prefab)));
        RunFor(0.3);
    };
    for (int i = 0; i < 3; ++i) pickUp("Prefabs/PickUps/Coin.json");
    EXPECT_FALSE(Shows("+1"));
    pickUp("Prefabs/PickUps/Shield.json");
    EXPECT_TRUE(Shows("+1"));
    // The shield in between neither adds to the streak nor ends it. Two seconds without a coin do.
    EXPECT_EQ(TextOf("CoinStreak", "Count"), "3");

    RunFor(2);
    EXPECT_FALSE(IsOn("CoinStreak"));
    pickUp("Prefabs/PickUps/Coin.json");
    EXPECT_EQ(TextOf("CoinStreak", "Count"), "1");
}

TEST_F(HudTest, TheRidersPanelAndTheStreakMakeRoomForTheEndScreenAndAreBackForTheNextLeg) {
    BootWith();
    const auto place = [] { return Part<RectTransform>("CoinStreak", "Content").ScreenRect(); };
    const auto ridersAlpha = [] { return FindObject("RidersPanel")->GetComponentInParent<CanvasGroup>()->Alpha(); };
    const Rect screen = Part<RectTransform>("MainCanvas", "RunHud").ScreenRect();
    Launch();
    RunFor(1.5);
    const float usualHeight = place().Center().y;
    ReachCheckpoint();
    ASSERT_TRUE(RunUntil([] { return Shows("Checkpoint Reached!"); }, 3));
    RunFor(0.3);
    // The lower edge lies above the top of the HUD, so the streak has left the screen entirely.
    EXPECT_GT(place().min.y, screen.Max().y);
    EXPECT_EQ(ridersAlpha(), 0);

    ASSERT_TRUE(Press("Continue"));
    Launch();
    RunFor(1.5);
    EXPECT_TRUE(IsOn("RidersPanel"));
    EXPECT_EQ(ridersAlpha(), 1);
    EXPECT_NEAR(place().Center().y, usualHeight, 0.5f);
}

TEST_F(HudTest, TheRidersPanelFlashesAtTheLaunchAndAtEachKillAndPaysOutAtTheLast) {
    using Creatures::CreatureLauncher;
    BootWith();
    const auto& service = *FindComponent<Level::KillChunkEnemiesService>();
    Creatures::Creature rider;
    const auto crosses = [] {
        return std::ranges::count_if(FindObject("RidersPanel")->GetComponentsInChildren<Image>(),
                                     [](const Ref<Image>& image) { return image->Name() == "Cross"; });
    };
    const auto kill = [&](CreatureLauncher& launcher) {
        // The state goes first, so that a listener which looks at the launcher finds it already
        // eliminated.
        launcher.SetState(CreatureLauncher::LauncherState::Eliminated);
        launcher.CreatureKilled.Raise(launcher, rider);
    };
    Launch();
    // A copy, so that the kills and the state changes below cannot alter the list being walked.
    const std::vector launchers(service.ActiveLaunchers().begin(), service.ActiveLaunchers().end());
    const auto total = std::ssize(launchers);
    ASSERT_GE(total, 2);
    Tire().SetIsFrozen(true);
    // The panel comes up between 0.8 and 1.2 s after the launch and is gone again 3 s later.
    RunFor(0.8);
    EXPECT_FALSE(IsOn("RidersPanel"));
    RunFor(0.4);
    EXPECT_THAT(FindComponents<UI::LevelEnemies::EnemyDisplay>(), SizeIs(total));
    EXPECT_EQ(TextOf("RidersPanel", "Amount"), std::to_string(service.RewardMultiplied()));
    RunFor(3);
    EXPECT_FALSE(IsOn("RidersPanel"));

    kill(*launchers[0]);
    const Image& bar = Part<Image>("RidersPanel", "Fill");
    RunFor(0.1);
    EXPECT_EQ(crosses(), 1);
    EXPECT_EQ(TextOf("RidersPanel", "Count"), fmt::format("1/{}", total));
    // The bar creeps up to its value: about 0.1 after 0.1 s, then at rest at one rider's share,
    // which would be 0.25 with four riders.
    EXPECT_NEAR(bar.FillAmount(), 0.1f, 0.02f);
    RunFor(4);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1.0f / static_cast<float>(total));

    const auto flyingCoins = [] { return FindObject("FlyingIcons")->GetComponentsInChildren<Image>().size(); };
    EXPECT_EQ(flyingCoins(), 0u);
    for (auto i = 1; i < total; ++i) kill(*launchers[i]);
    RunFor(0.3);
    EXPECT_GT(flyingCoins(), 0u);

    // The next launch finds one rider fewer, and all the others down.
    launchers.back()->SetState(CreatureLauncher::LauncherState::Disabled);
    // Raised by hand, so the panel sets itself up again without a new run. The launchers still
    // marked as eliminated get their crosses at once, and with nobody left to hunt the bar stays
    // off.
    Launcher().TireLaunched.Raise(Tire());
    RunFor(1.2);
    EXPECT_THAT(FindComponents<UI::LevelEnemies::EnemyDisplay>(), SizeIs(total - 1));
    EXPECT_EQ(crosses(), total - 1);
    EXPECT_FALSE(IsOn("RidersPanel", "Bar"));
}

}
}
