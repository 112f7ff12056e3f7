/*
 * Follows a player's progress from the first intro to later launches and checks that the tutorials
 * guide without ever leaving the player stuck. BootWith writes the saved progress before the game
 * boots, and the small readers of the fixture turn the scene into names that can be compared:
 * offered buttons, visible fingers, the button under the hand. RunUntil and RunFor let time pass
 * with no player, while PlayUntil has the steady player act, so the choice between them says
 * whether a step needs one. Changes samples a reader over time to check a whole sequence.
 */
#include "Engine/UI/Ui.h"
#include "GameCore/Creatures/Creature.h"
#include "GameCore/Creatures/CreatureDataType.h"
#include "GameCore/Creatures/CreatureLauncher.h"
#include "GameCore/Level/KillChunkEnemiesService.h"
#include "GameCore/Level/Obstacles/ObstaclesCreator.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tutorial/IntroCutscene.h"
#include "GameCore/UI/InputUI/JoystickInput.h"
#include "GameCore/UI/LevelProgressUI/TireRoadProgress.h"
#include "GameCore/UI/TutorialUI/InputTutorial.h"
#include "GameCore/UI/TutorialUI/TurnTutorials.h"
#include "GameCore/UI/TutorialUI/TutorialHandUI.h"
#include "GameCore/UI/UpgradeButtons/UpgradeButton.h"
#include "Support/PlayTest.h"
#include "Support/Pointer.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tolvane2;
using namespace Tolvane2::UI::Tutorial;
using Names = std::vector<std::string>;

constexpr std::string_view HOLD = "HOLD FINGER TO TURN";
constexpr std::string_view RELEASE = "RELEASE FINGER TO END TURN";

// The defaults describe a new player, so a test names only the fields in which its player differs.
struct Progress {
    int deaths = 0;
    std::array<int, 3> levels{};  // life, mass, income
    int coins = 0;
    int levelIndex = 0;
};

class TutorialsTest : public PlayTest {
protected:
    // The files must be written before Boot for the game to start from them. Coins are stored
    // under key 0, and the third level goes into MoneyLevel. Doubled braces are how fmt prints a
    // single one. RoadData.json is not written here, so a test that needs it writes it first.
    void BootWith(const Progress& progress) {
        _data.Write("TireData.json",
                    fmt::format(R"({{"FullDeathsCount":{},"LifeLevel":{},"MassLevel":{},"MoneyLevel":{}}})",
                                progress.deaths, progress.levels[0], progress.levels[1], progress.levels[2]));
        _data.Write("Resources.json", fmt::format(R"({{"resources":{{"Keys":[0],"Values":[{}]}}}})", progress.coins));
        _data.Write("Levels.json", fmt::format(R"({{"LevelIndex":{}}})", progress.levelIndex));
        Boot();
    }

    /// Which of the cards and the launch button take a press.
    static Names Offered() {
        // Names are added in the fixed order of the list below, whatever order the buttons come
        // in, so results can be compared item by item.
        Names offered;
        const auto buttons = Playtest::GameView::ReachableButtons();
        for (const char* name : {"Life", "Mass", "Income", "Launch"})
            if (std::ranges::count(buttons, name, [](const Ref<Button>& button) { return button->Name(); }))
                offered.emplace_back(name);
        return offered;
    }

    // Looks at the first child, which counts as shown only if it and everything above it are
    // active.
    static bool IsShown(Ref<TutorialHandUI> hand) {
        return hand->GetTransform().Child(0).GetSceneObject().IsActiveInHierarchy();
    }

    /// "L", "R", "LR" or "".
    static std::string Fingers() {
        // The overlay must be in the scene. Both letters come back while the two fingers are
        // visible together.
        const auto overlay = FindComponent<InputTutorial>();
        return std::string(IsShown(overlay->LeftFinger()) ? "L" : "") + (IsShown(overlay->RightFinger()) ? "R" : "");
    }

    /// The name of the button under the pointing hand, if it shows.
    static std::string PointedAt() {
        // A hand that shows but has no reachable button centre within 2 units gives "nothing", so
        // a hand pointing at an empty place fails a test instead of passing for a hidden one.
        const auto hand = FindObject("SelectUpgrade")->GetComponentInChildren<TutorialHandUI>();
        if (!IsShown(hand)) return "";
        for (const Ref<Button>& button : Playtest::GameView::ReachableButtons())
            if (glm::distance(CenterOf(*button), Vector2(hand->GetTransform().Position())) < 2) return button->Name();
        return "nothing";
    }

    /// Each new answer of `read` within that time.
    Names Changes(const std::function<std::string()>& read, double seconds) {
        // Reads first and then runs 0.1 seconds, over and over, keeping an answer only if it
        // differs from the last: "", "", "L", "L", "" gives "", "L", "". A state shorter than a
        // sample can be missed. The time is really spent, so a second call goes on where the first
        // one ended.
        Names seen;
        for (double time = 0; time < seconds; time += 0.1, RunFor(0.1))
            if (std::string now = read(); seen.empty() || now != seen.back()) seen.push_back(now);
        return seen;
    }

    /// No group above that object has faded it out.
    static bool IsOpaque(std::string_view name) {
        // Asks for an alpha of exactly 1, so a group that is still fading counts as not opaque.
        return FindObject(name)->GetComponentInParent<CanvasGroup>()->Alpha() == 1;
    }

    bool IsRolling() const { return _session->View().IsRolling(); }
    // Reads the save and not the live tire, so a match also shows that the change was written.
    std::int64_t SavedTire(std::string_view field) const { return Saved("TireData")[field].AsInteger(); }
};

// The checks follow one session in order, and each stage starts from the state the last one left,
// so a step cannot be moved or dropped alone.
TEST_F(TutorialsTest, TheFirstSessionLeadsFromTheIntroThroughTheFreeUpgradeToTheSecondLaunch) {
    Boot();
    const auto intro = FindComponent<Tutorial::IntroCutscene>();
    ASSERT_TRUE(intro && intro->IsPlaying());
    EXPECT_THAT(Offered(), IsEmpty());
    EXPECT_FALSE(Services().Resolve<UI::IGameInput>()->InputActive());
    EXPECT_EQ(SavedTire("LaunchesCount"), 0);

    ASSERT_TRUE(RunUntil([&] { return !intro->IsPlaying(); }, 8)) << "the launch needs no press";
    EXPECT_TRUE(IsRolling());
    EXPECT_LT(glm::distance(Tire().Movement()->RigidBody()->Velocity(), FORWARD * 15.0f), 0.5f);
    // The first run has less life than normal; the same value is 1 once the free level has been
    // bought.
    EXPECT_LT(Tire().LifeProperty()->TotalLifeMultiplier(), 1);
    EXPECT_EQ(SavedTire("LaunchesCount"), 1);
    EXPECT_FALSE(Shows(HOLD));

    ASSERT_TRUE(PlayUntil([] { return Shows(HOLD); }, 3));
    EXPECT_TRUE(Shows("SLIDE TO THE EDGE TO DRIFT"));
    EXPECT_FALSE(IsOpaque("RidersPanel")) << "it lists riders who do not come";
    ASSERT_TRUE(PlayUntil([] { return !Shows(HOLD); }, 7.5));
    // Still rolling with no death saved, so the hint went away by itself and not because the run
    // ended.
    EXPECT_TRUE(IsRolling());
    EXPECT_EQ(SavedTire("FullDeathsCount"), 0);

    ASSERT_TRUE(PlayUntil([] { return Shows("OUT OF ENERGY"); }, 40));
    EXPECT_EQ(Report().checkpoints, 0);
    EXPECT_EQ(SavedTire("FullDeathsCount"), 1);

    ASSERT_TRUE(PlayUntil([] { return !Offered().empty(); }, 20));
    EXPECT_FALSE(FindComponent<Tutorial::IntroCutscene>());
    // Launch is missing here on purpose of the flow: it joins the list only after the free level
    // is taken.
    EXPECT_THAT(Offered(), ElementsAre("Life"));
    EXPECT_EQ(SavedTire("LifeLevel"), 0);
    const int earned = Coins();
    EXPECT_GT(earned, 0);

    ASSERT_TRUE(PlayUntil([this] { return SavedTire("LifeLevel") == 1; }, 5));
    EXPECT_EQ(Coins(), earned) << "the first level is free";
    EXPECT_THAT(Offered(), ElementsAre("Life", "Launch"));

    ASSERT_TRUE(PlayUntil([this] { return IsRolling(); }, 15));
    EXPECT_EQ(SavedTire("LaunchesCount"), 2);
    EXPECT_EQ(Tire().LifeProperty()->TotalLifeMultiplier(), 1);
    // The steady player drives for 4 seconds and the hint must not come back on the second launch.
    EXPECT_FALSE(PlayUntil([] { return Shows(HOLD); }, 4));
    EXPECT_TRUE(IsOpaque("LevelBar"));
    EXPECT_TRUE(IsOpaque("RidersPanel"));
}

TEST_F(TutorialsTest, TheFirstRidersKeepJustAheadOfTheTireAndNoOthersCome) {
    Boot();
    ASSERT_TRUE(RunUntil([this] { return IsRolling(); }));
    const auto riders = FindComponents<Creatures::Creature>();
    ASSERT_THAT(riders, SizeIs(2));
    // The rider with the largest z is the one furthest along the road.
    const auto leader =
        std::ranges::max(riders, {}, [](const auto& rider) { return rider->GetTransform().Position().z; });
    // The condition never holds, so this simply lets the steady player drive for the given time;
    // the result says nothing and is dropped.
    const auto play = [this](double seconds) { std::ignore = PlayUntil([] { return false; }, seconds); };
    play(4);
    for (int second = 0; second < 6; ++second, play(1)) {
        // Anything from 4 to 12 away passes.
        EXPECT_NEAR(glm::distance(Tire().Position(), leader->GetTransform().Position()), 8, 4) << second;
        // Passes when riders have left, but fails as soon as one appears that was not there at the
        // launch.
        EXPECT_THAT(FindComponents<Creatures::Creature>(), Each(testing::AnyOfArray(riders)));
    }
}

// A player who reached a checkpoint and quit before running out of energy, and one who finished a level so: the
// group's own riders make way for those of the intro before the launch lists them.
TEST_F(TutorialsTest, AFirstRunAwayFromTheFirstGroupListsNoneOfTheRidersWhoMakeWay) {
    // Group 1 on level 0 is the player who quit after a checkpoint; group 0 on level 1 is the one
    // who finished a level.
    for (const auto& [level, group] : {std::pair{0, 1}, std::pair{1, 0}}) {
        SCOPED_TRACE(fmt::format("level {}, group {}", level, group));
        // Must come before BootWith, which boots the game and does not write this file.
        _data.Write("RoadData.json", fmt::format(R"({{"StartChunkGroupIndex":{}}})", group));
        BootWith({.levelIndex = level});
        ASSERT_TRUE(FindComponent<Tutorial::IntroCutscene>());
        ASSERT_TRUE(RunUntil([this] { return IsRolling(); }, 10));
        EXPECT_THAT(FindComponent<Level::KillChunkEnemiesService>()->ActiveLaunchers(), IsEmpty());
        const Transform& panel = FindObject("RidersPanel")->GetTransform();
        // Stays true once set, so a list that shows only briefly during the 4 seconds still fails
        // the test.
        bool shown = false;
        for (double time = 0; time < 4; time += 0.1, RunFor(0.1))
            shown = shown || panel.Child(0).GetSceneObject().IsActiveInHierarchy();
        EXPECT_FALSE(shown);
    }
}

// The intro's riders are pooled like any other, and the pool hands the last one back to the next rider of its kind.
TEST_F(TutorialsTest, ARiderWhoComesAfterACheckpointRidesAtItsOwnSpeed) {
    using Creatures::Creature;
    Boot();
    ASSERT_TRUE(RunUntil([this] { return IsRolling(); }, 10));
    // These refs are kept past the release, to recognise the same objects when the pool hands them
    // out again.
    const auto intro = FindComponents<Creature>();
    ASSERT_THAT(intro, SizeIs(2));
    for (const Ref<Creature>& rider : intro) rider->Release();  // as when their time is up
    ReachCheckpoint();
    ASSERT_TRUE(PlayUntil([this] { return Report().launches == 2; }, 60));

    const auto biker = Assets::Load<Creatures::CreatureDataType>("Data/Riders/Biker.json");
    // Takes the first launcher of this kind in the current group; once it is set, the loops run on
    // without changing it.
    Ref<Creatures::CreatureLauncher> launcher;
    for (const auto& chunk : _session->View().progression->CurrentChunkGroup()->AllChunks())
        for (const auto& candidate : chunk->AllCreatureLaunchersAsSpan())
            if (!launcher && candidate->CreatureType() == biker) launcher = candidate;
    ASSERT_TRUE(launcher);
    const auto& riders = *FindComponent<Level::Obstacles::ObstaclesCreator>();
    Approach(launcher->GetTransform());
    ASSERT_TRUE(RunUntil([&] { return !riders.AliveCreatures().empty(); }, 3));
    Creature& rider = *riders.AliveCreatures().front();
    // Without this the test could pass on a fresh rider, which would say nothing about what a
    // reused one keeps from the intro.
    ASSERT_THAT(intro, Contains(Ref<Creature>(rider)));
    RunFor(0.5);  // until it heads along the road

    // Metres per scaled second along its way.
    const auto speed = [&rider, this] {
        float metres = 0;
        float seconds = 0;
        for (int frame = 0; frame < 30; ++frame) {
            const Vector3 before = rider.Position();
            Step();
            metres += glm::distance(before, rider.Position());
            seconds += Time::DeltaTime();
        }
        return metres / seconds;
    };
    EXPECT_THAT(speed(), AllOf(testing::Ge(11.0f), testing::Le(13.7f))) << "its own swing between 11.5 and 13.5";
    // A kind of rider that holds one speed keeps the one it has.
    rider.SetOscillationVelocityEnabled(false);
    const float held = rider.CurrentVelocity();
    EXPECT_NEAR(speed(), held, 0.5f) << "the way bends";
    // Compared exactly: with the swing switched off, the value must not move at all during the 30
    // frames measured above.
    EXPECT_EQ(rider.CurrentVelocity(), held);
}

struct Standing {
    const char* name;
    Progress progress;
    Names offered;  // at the start of the scene

    // GoogleTest finds this friend through the argument's type, and PrintToStringParamName uses
    // its output as the test's name. Names must therefore be unique and hold only letters, digits
    // and underscores.
    friend void PrintTo(const Standing& standing, std::ostream* out) { *out << standing.name; }
};

// The second base supplies GetParam, the first the helpers of the tutorial fixture.
class NeverStuckTest : public TutorialsTest, public testing::WithParamInterface<Standing> {};

// The steady player takes no rewarded ad, so a card that only an ad pays for would not get it anywhere.
TEST_P(NeverStuckTest, ThereIsAWayToTheNextLaunchAtTheStartAndAtACheckpoint) {
    // At 20 frames a second, a wait of 60 seconds is at most 1200 frames.
    _play.fps = 20;
    BootWith(GetParam().progress);
    EXPECT_EQ(Offered(), GetParam().offered);
    ASSERT_TRUE(PlayUntil([this] { return IsRolling(); }, 60));
    // A failed ASSERT inside a helper only leaves that helper; this wrapper ends the test as well.
    ASSERT_NO_FATAL_FAILURE(ReachCheckpoint());
    EXPECT_TRUE(PlayUntil([this] { return Report().launches == 2; }, 60));
}

// In the order that Offered uses, since the lists are compared item by item. This one is for
// standings in which a card has to be bought before Launch is offered.
const Names CARDS = {"Life", "Mass", "Income"};
const Names EVERYTHING = {"Life", "Mass", "Income", "Launch"};

// With no deaths nothing is offered, whatever the coins or levels, because the intro launches by
// itself. After one death the free life stands alone. With a low life, 10 coins leave Launch open
// while 300 hold it back until the card is bought. The two standings with levels {90, 0, 0} differ
// only in the level index: on the first level Launch is held back, on the next it is offered.
INSTANTIATE_TEST_SUITE_P(
    Standings, NeverStuckTest,
    testing::ValuesIn(std::vector<Standing>{
        {"NewPlayer", {}, {}},
        {"RichWithoutEverDying", {.coins = 1000}, {}},
        {"UnevenWithoutEverDying", {.levels = {4, 0, 0}, .coins = 45}, {}},
        {"FreeLife", {.deaths = 1}, {"Life"}},
        {"FreeLifeAmongRewardedCards", {.deaths = 1, .levels = {0, 5, 5}}, {"Life"}},
        {"LowLifeTooDear", {.deaths = 2, .levels = {1, 0, 0}, .coins = 10}, {"Life", "Launch"}},
        {"LowLifeAffordable", {.deaths = 2, .levels = {2, 0, 0}, .coins = 300}, {"Life"}},
        {"Penniless", {.deaths = 3, .levels = {3, 3, 3}}, EVERYTHING},
        {"Hoarding", {.deaths = 3, .levels = {3, 3, 3}, .coins = 1000}, CARDS},
        {"OneCardTooDear", {.deaths = 3, .levels = {90, 0, 0}, .coins = 300, .levelIndex = 1}, EVERYTHING},
        {"UnevenOnTheFirstLevel", {.deaths = 3, .levels = {90, 0, 0}, .coins = 300}, CARDS},
        {"UnevenAndPenniless", {.deaths = 3, .levels = {4, 1, 1}}, EVERYTHING},
    }),
    testing::PrintToStringParamName());

TEST_F(TutorialsTest, TheFreeLifeNeedsNoAdEvenWhenItIsDrawnAsTheRewardedCard) {
    BootWith({.deaths = 1, .levels = {0, 5, 5}});
    // Turns the card into a rewarded one by force. The press must still raise the level from 0 to
    // 1 at once, with no coins and no ad.
    FindComponent<UI::UpgradeButtons::UpgradeButton>()->SetIsRv(true, 1);
    Step();
    ASSERT_TRUE(Press("Life"));
    EXPECT_EQ(SavedTire("LifeLevel"), 1);
}

TEST_F(TutorialsTest, TheHandGoesRoundWhatCanBePressedAndLeavesWithTheCards) {
    BootWith({.deaths = 3, .levels = {90, 0, 90}, .coins = 300, .levelIndex = 1});
    // These 3 seconds count towards the hand's wait, and the next call goes on from there.
    EXPECT_THAT(Changes(PointedAt, 3), ElementsAre(""));
    EXPECT_THAT(Changes(PointedAt, 10), ElementsAre("", "Mass", "", "Launch", "", "Mass"));

    ASSERT_TRUE(Press("Mass"));
    RunFor(0.5);
    // Together with the half second above, the hand stays away for 5 seconds after the purchase
    // and shows up within the next 1.5.
    EXPECT_THAT(Changes(PointedAt, 4.5), ElementsAre("")) << "an upgrade restarts the wait";
    EXPECT_THAT(Changes(PointedAt, 1.5), ElementsAre("", "Mass"));

    ASSERT_TRUE(Press("Launch"));
    RunFor(0.3);
    // Seven seconds is longer than the wait measured above, so a hand that was merely late would
    // be caught.
    EXPECT_THAT(Changes(PointedAt, 7), ElementsAre(""));
}

TEST_F(TutorialsTest, TheTurnHintAlternatesItsFingersAndThenGivesTheWidgetsBack) {
    Boot();
    const auto progressPanel = FindComponent<UI::LevelProgress::TireRoadProgress>(true);
    ASSERT_TRUE(RunUntil([this] { return IsRolling(); }));
    // While the hint runs, the progress panel is kept from opening by itself; it gets that back
    // once the last finger is gone.
    EXPECT_FALSE(progressPanel->CanAutoShowOnLaunch());
    EXPECT_THAT(Changes(Fingers, 9), ElementsAre("", "LR", "R", "LR", "L", "")) << "they cross-fade";
    EXPECT_TRUE(progressPanel->CanAutoShowOnLaunch());
}

TEST_F(TutorialsTest, TheTurnHintEndsWithADeathAndIsGoneAfterTheFirstCheckpoint) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return Shows(HOLD); }, 12));
    Tire().Die();
    RunFor(0.4);
    EXPECT_FALSE(Shows(HOLD));
    // Runs on for 4 seconds so that a finger still due from the interrupted sequence would be
    // seen.
    EXPECT_THAT(Changes(Fingers, 4), ElementsAre(""));

    _data.Write("RoadData.json", R"({"StartChunkGroupIndex":1})");
    // Writes the progress afresh, so the death above does not count and the intro plays again.
    // Only the start in group 1 differs from a new player, and that alone leaves the turn hint
    // out.
    BootWith({});
    ASSERT_TRUE(FindComponent<Tutorial::IntroCutscene>());
    EXPECT_FALSE(FindComponent<TurnTutorial>());
}

TEST_F(TutorialsTest, TheOldTurnTutorialSlowsTimeUntilTheTurnIsHeldAndReleasedOrItGivesUp) {
    SaveVeteran();
    Boot();
    // The tutorial is put into the scene by hand, and before Launch, since it has to be there when
    // the run starts.
    Spawn(R"({"prefab": "Prefabs/Tutorials/TurnTutorialOld.json"})");
    const auto progressPanel = FindComponent<UI::LevelProgress::TireRoadProgress>(true);
    const Vector2 left{20, 400};
    const Vector2 right{520, 400};
    Launch();

    ASSERT_TRUE(RunUntil([] { return Fingers() == "L"; }));
    // Holds the side opposite to the finger shown. Time stays at half speed and the text stays, so
    // neither the press nor its release counts.
    PressAt(right);
    RunFor(1.2);
    ReleaseAt(right);
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_TRUE(Shows(HOLD)) << "the wrong way does not count";
    // The right side held for 1.5 seconds moves the text on to the release, and letting go brings
    // time back to full speed.
    PressAt(left);
    RunFor(1.5);
    EXPECT_TRUE(Shows(RELEASE));
    ReleaseAt(left);
    RunFor(1.5);
    EXPECT_FALSE(Shows(RELEASE));
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(progressPanel->CanAutoShowOnLaunch()) << "one turn is still to come";

    ASSERT_TRUE(PlayUntil([] { return Fingers() == "R"; }, 15));
    // The wrong side again, so this turn cannot be completed. The panel is still held back after
    // 7.8 seconds and free after 8.2, which puts the moment of giving up between the two.
    PressAt(left);
    RunFor(7.8);
    EXPECT_FALSE(progressPanel->CanAutoShowOnLaunch());
    RunFor(0.4);
    EXPECT_TRUE(progressPanel->CanAutoShowOnLaunch());
}

}
}
