/*
 * Plays the cross promotion and the community offer through whole sessions, from the remote record
 * and the save file to the window, the opened link, the return and the reward. A common fixture
 * restarts the run, stores the settings and starts services, offers and SDK in that order; a
 * derived fixture for each offer adds its base record and window helpers. Tests override the
 * settings they care about, let simulated time pass and look at windows, coins, events and saved
 * text. A second Start within a test is the player's next session, over the save files the first
 * one left.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Ui.h"
#include "Engine/UI/UiSystem.h"
#include "GameModules/Core/SceneFader/SceneFaderController.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "Orbenna/OrbennaKeys.h"
#include "OrbennaExternals/CrossPromo/CrossPromo.h"
#include "OrbennaExternals/CrossPromo/CrossPromoUI.h"
#include "OrbennaExternals/Discord/Discord.h"
#include "OrbennaExternals/Discord/DiscordEvents.h"
#include "OrbennaExternals/Discord/DiscordUI.h"
#include "Support/Pointer.h"
#include "Support/SdkTest.h"

namespace {

using namespace Engine;
using namespace Kestrune::Modules;
using namespace Kestrune::OrbennaExternals;
using CrossPromo::CrossPromoManager;
using Discord::DiscordEvents;
using Discord::DiscordManager;
using Testing::Click;

/// Both offers with their windows, without the game's scenes.
class OffersTest : public Testing::SdkTest {
protected:
    /// Starts a run whose remote text `key` is `record` with `changes` laid over it.
    void Start(std::string_view key, std::string_view record, std::string_view changes) {
        Restart();
        // Done before the offers start, because they look for installed games right then. Text
        // such as "a", "b" in _installed becomes a list of two, and an empty text becomes an empty
        // list.
        Configure(fmt::format(R"({{"desktop": {{"installedApps": [{}]}}}})", _installed));
        Json settings = Json::Parse(record);
        // Only the keys named in the changes are replaced: a base reward of 50 survives changes
        // that only set "enabled" to false.
        settings.Merge(Json::Parse(changes));
        Json document;
        // The record goes in as a string of JSON inside the document, not as a nested object.
        document.Set("game_config", Json::Members()).Set(key, settings.ToString());
        StoreDocument(document.ToString());

        StartApplicationContext();
        // The save is loaded and the resources are ready before the offers, so that a reward due
        // at the start has somewhere to go. Both offers are initialized before the SDK starts.
        Services().Resolve<SaveLoadSystem::ISaveLoadSystem>()->Load();
        Services().Resolve<GameResources::IGameResourcesService>()->Initialize();
        Discord::Discord::Initialize();
        CrossPromo::CrossPromo::Initialize();
        StartSdk();
        Services().Resolve<Kestrune::SceneFader::SceneFaderController>()->HideImmediately();
        Step(10);
    }

    // Both lookups are dereferenced at once, so the object and the path have to exist already.
    static Transform& Part(std::string_view object, std::string_view path) {
        return *FindObject(object)->GetTransform().Find(path);
    }
    static bool IsReachable(const Component& part) {
        return World::Get<UiSystem>().IsReachable(RectTransform::Of(part));
    }
    static bool IsFrozenAndMute() { return Time::TimeScale() == 0 && World::Get<Audio>().MasterVolume() == 0; }
    // The S key asks for the offer by hand. Tests also press it to show that an offer which is off
    // or already paid stays shut.
    void PressShortcut() {
        World::Get<Input>().ReportKeyPress(Key{'S'});
        Step();
        Step(2);
    }
    std::vector<std::string> Links() const {
        std::vector<std::string> links;
        for (const Json& call : Calls("OpenURL")) links.emplace_back(call["url"].AsText());
        return links;
    }

    // Read only by Start, so a change counts from the next run on. Install changes the list in the
    // middle of a run instead, and the next Start overwrites that.
    std::string _installed;  // quoted package names
};

class CrossPromoTest : public OffersTest {
protected:
    static constexpr const char* FILE = "CrossPromoSaveData.json";

    // Lays the changes over a base record that pays 50 coins and holds the close button back for 3
    // seconds.
    void Start(std::string_view changes = "{}") {
        OffersTest::Start("CrossPromoData", R"({"enabled": true, "reward": 50, "showCloseButtonAfterTime": 3})",
                          changes);
    }
    static Transform& Part(std::string_view path) { return OffersTest::Part("[CrossPromoManager]", path); }
    static CrossPromo::CrossPromoUI& Window() { return *FindComponent<CrossPromo::CrossPromoUI>(); }
    static int Coins() {
        return Services().Resolve<GameResources::IGameResourcesService>()->GetCount(GameResources::ResourceType::Coins);
    }
    void PlayNow() {
        CrossPromo::CrossPromo::Show(true);
        // Gives the window time to open, as its button cannot be clicked before.
        RunFor(1.5);
        ASSERT_TRUE(Click(Part("Content/Bottom/Accept")));
    }
    // As if the player had fetched the game from the store while this run goes on. It replaces the
    // whole list of installed games.
    static void Install(std::string_view game) {
        Configure(fmt::format(R"({{"desktop": {{"installedApps": ["com.example.{}"]}}}})", game));
    }
};

TEST_F(CrossPromoTest, TheGatesLetThroughOnlyTheirLevelsAndTimes) {
    struct Case {
        const char* record;
        std::vector<int> shownAt;  // of the levels 1 to 8, which are 50 s apart
        const char* refusal;
    };
    // From level 3 in steps of 2, the levels 3, 5 and 7 pass, while a step of 0 leaves only level
    // 3. With 120 s between shows, one at level 2 blocks levels 3 and 4, which come 50 and 100 s
    // later, and lets level 5 through after 150 s. The minimum for the widget, 9, does not hold
    // the window back at 7 and 8.
    const Case cases[] = {
        {R"({"showAfterLevel": 3, "controlByLevel": true, "showLevelStep": 2})", {3, 5, 7}, "(level step)."},
        {R"({"showAfterLevel": 3, "controlByLevel": true, "showLevelStep": 0})", {3}, "(level step)."},
        {R"({"showAfterLevel": 2, "delayBetweenShows": 120})", {2, 5, 8}, "(time)."},
        {R"({"showAfterLevel": 7, "showWindowedAfterLevel": 9})", {7, 8}, "(below minimum level)."},
        {R"({"enabled": false})", {}, nullptr},
    };
    for (const auto& [record, expected, refusal] : cases) {
        // Otherwise the run would begin with the level 8 that the case before ended on.
        Stored().DeleteAll();
        Start(record);
        // A disabled offer has to stay silent: without a refusal to look for, any line with
        // "Crosspromo" counts, and their number must not grow.
        const int refusalsBefore = CountLogged(refusal ? refusal : "Crosspromo");
        std::vector<int> shownAt;
        for (int level = 1; level <= 8; ++level) {
            Stored().SetInt(OrbennaSpace::OrbennaKeys::LEVEL, level);
            // The window gets 2.5 s to open after the level changes. Together with the 190 steps
            // below this makes 200 steps of 0.25 s, the 50 s between levels.
            Step(10, 0.25);
            if (Window().IsOpen()) shownAt.push_back(level);
            Window().Hide();
            Step(190, 0.25);
        }
        EXPECT_EQ(shownAt, expected) << record;
        EXPECT_EQ(CountLogged(refusal ? refusal : "Crosspromo") > refusalsBefore, refusal != nullptr) << record;
        // Keeps the settings of this case from reaching the next one.
        std::filesystem::remove(_data.Path() / "OrbennaSettings.json");
    }
}

TEST_F(CrossPromoTest, OpensAfterTheStartHoldsItsCloseButtonBackAndLeavesTheGameAtFullSpeed) {
    Start(R"({"showAfterGameStart": true, "delayAfterStart": 2})");
    // The delay counts in game time: at half speed, 3.5 s of running are only 1.75 s of the 2 s
    // asked for, and the window comes within the next second.
    Time::SetTimeScale(0.5f);
    RunFor(3.5);
    EXPECT_FALSE(Window().IsOpen());
    ASSERT_TRUE(RunUntil(IsFrozenAndMute, 1));
    RunFor(0.7);
    // A repeated show must not catch the items half grown and leave them so, which is why the
    // scale of one is checked for 1 below.
    CrossPromo::CrossPromo::Show(true);  // while the items are still popping in
    RunFor(3.4);
    // About 4.1 s after the freeze the button is still held back, and 0.4 s later it can be
    // clicked. The 3 s of the setting therefore do not count from the freeze.
    EXPECT_FALSE(IsReachable(Part("Content/Close")));
    EXPECT_EQ(Part("Content/Reward/Amount").GetComponent<Text>()->GetText(), "+50");
    EXPECT_EQ(Part("Content/Panel/About/Title").GetComponent<Text>()->GetText(), "Wobblepop: Jelly Party");
    EXPECT_NEAR(Part("Content/Panel/About").LocalScale().x, 1, 1e-4);
    RunFor(0.4);
    ASSERT_TRUE(Click(Part("Content/Close")));
    // This window sets full speed when it closes, not the 0.5 it found. The community offer
    // differs and restores what it found.
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(World::Get<Audio>().MasterVolume(), 1);
    RunFor(0.2);
    // The middle of the screen. Once the window has faded out, nothing of it may be left there to
    // catch touches.
    EXPECT_FALSE(World::Get<UiSystem>().HitAt({270, 480}));
}

TEST_F(CrossPromoTest, AHugeDelayBeforeTheWindowEndsWithinHalfAMinute) {
    // Near the largest value a float can hold. The wait is cut to about 30 s, so the window is
    // still shut after 29 s and open after 31 s.
    Start(R"({"delayBeforeShow": 3e38})");
    CrossPromo::CrossPromo::Show(false);
    RunFor(29);
    EXPECT_FALSE(Window().IsOpen());
    RunFor(2);
    EXPECT_TRUE(Window().IsOpen());
}

TEST_F(CrossPromoTest, NeitherTheWindowNorARewardAtTheStartSwitchesAMutedGamesSoundOn) {
    Start();
    World::Get<Audio>().SetMasterVolume(0);
    PlayNow();
    ASSERT_TRUE(RunUntil([] { return !Window().IsOpen(); }));
    EXPECT_EQ(World::Get<Audio>().MasterVolume(), 0);

    // The first run left a click behind, so the game found at this start earns its reward without
    // the window being used.
    _installed = R"("com.example.wobblepop")";
    Start();
    World::Get<Audio>().SetMasterVolume(0);
    RunFor(3);
    EXPECT_EQ(Coins(), 50);
    EXPECT_EQ(World::Get<Audio>().MasterVolume(), 0);
}

TEST_F(CrossPromoTest, AReturnWithoutTheGameClosesTheWindowAndOneWithItPaysAndMovesOn) {
    Start();
    PlayNow();
    EXPECT_THAT(Links(), ElementsAre("https://store.example.com/app?id=com.example.wobblepop"
                                     "&adj_campaign=CrossPromo_Tolvane&adj_creative=wobblepop"));
    // The click is on disk before the player comes back, so the reward is not lost if the game is
    // closed meanwhile.
    EXPECT_EQ(_data.Read(FILE),
              R"({"attributions":[{"packageName":"com.example.wobblepop","clicked":true,"rewardReceived":false}]})");
    // The game was not installed, so the return only closes the window and pays nothing. The offer
    // stays current and can be taken again below.
    ASSERT_TRUE(RunUntil([] { return !Window().IsOpen(); }, 1.2));
    EXPECT_EQ(Coins(), 0);

    PlayNow();
    // Comes after the click and before the return, which is when the game is looked for.
    Install("wobblepop");
    RunFor(2.5);
    // The coins are already there while the effect still holds the game. It runs again 1.5 s
    // later, with the next game as the current offer.
    EXPECT_TRUE(IsFrozenAndMute());
    EXPECT_TRUE(Part("Content/Effect").GetSceneObject().IsActiveInHierarchy());
    EXPECT_EQ(Coins(), 50);
    RunFor(1.5);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(CrossPromoManager::CurrentCrossPromoItem()->creativeName, "kometto");
    EXPECT_THAT(Contexts("crosspromo_rewarded"), ElementsAre("com.example.wobblepop"));
}

TEST_F(CrossPromoTest, AnInstallWhileClosedPaysOnceAndOneWithoutAClickNever) {
    Start();
    PlayNow();
    // Both games are there at the next start, but only the first one was clicked.
    _installed = R"("com.example.wobblepop", "com.example.kometto")";
    for (int run = 0; run < 2; ++run) {
        Start();
        // One payment of 50 for the clicked game. The second run must leave the total there and
        // not make it 100.
        EXPECT_EQ(Coins(), 50);
        EXPECT_FALSE(CrossPromoManager::CurrentCrossPromoItem());
    }
    // The game installed without a click is written down as clicked and rewarded too, although it
    // earned no coins. That settles it for later runs.
    EXPECT_THAT(_data.Read(FILE).value(), HasSubstr(R"(kometto","clicked":true,"rewardReceived":true})"));
}

TEST_F(CrossPromoTest, TheWidgetOpensTheWindowPastTheGatesAndGoesWithTheLastGame) {
    _installed = R"("com.example.wobblepop")";
    // Level 9 is far off, so the window would be refused by its own gates. The tile has to open it
    // all the same, and it offers the second game because the first is installed.
    Start(R"({"windowedEnabled": true, "showAfterLevel": 9})");
    Spawn(R"({"RectTransform": {}, "Canvas": {}, "children": [{"prefab": "Prefabs/Offers/CrossPromoWidget.json"}]})");
    Step(2);
    const Transform& tile = OffersTest::Part("CrossPromoWidget", "Content");
    EXPECT_EQ(tile.Find("Title")->GetComponent<Text>()->GetText(), "Kometto");
    ASSERT_TRUE(Click(tile));
    RunFor(1.5);
    ASSERT_TRUE(Click(Part("Content/Bottom/Accept")));
    // This was the last game left to offer, so the tile has to switch itself off after the reward.
    Install("kometto");
    RunFor(4);
    EXPECT_FALSE(tile.GetSceneObject().IsActiveSelf());
    EXPECT_THAT(EventNames("crosspromo"),
                ElementsAre("crosspromo_windowed_clicked", "crosspromo_clicked", "crosspromo_rewarded"));
}

TEST_F(CrossPromoTest, ABadSaveFileKeepsTheModuleOffAndIsLeftAlone) {
    // An empty file and one that breaks off in the middle, both of which cannot be parsed.
    for (const char* content : {"", R"({"attributions": [)"}) {
        _data.Write(FILE, content);
        Start(R"({"showAfterGameStart": true})");
        // The setting asks for the window at the start and the key asks by hand. Time at full
        // speed shows that neither opened it.
        PressShortcut();
        EXPECT_FALSE(CrossPromoManager::Initialized());
        EXPECT_EQ(Time::TimeScale(), 1);
        // The text has to be the same to the last character, so the module must not replace it
        // with a fresh save.
        EXPECT_EQ(_data.Read(FILE), content);
    }
    EXPECT_EQ(CountLogged("CrossPromotion save file was invalid!"), 1);
}

class CommunityOfferTest : public OffersTest {
protected:
    void Start(std::string_view changes = "{}") {
        OffersTest::Start("DiscordData", R"({"enabled": true, "reward": 500, "discordUrl": "https://chat.example/a"})",
                          changes);
    }
    // Needed again after each Start. The reward is only recorded once somebody listens, so a test
    // decides with this call when it can be paid.
    void ListenForReward() {
        DiscordEvents::Get().OnReceiveReward.Add(this, [this](int coins) { _rewards.push_back(coins); });
    }
    static Transform& Part(std::string_view path) { return OffersTest::Part("[DiscordManager]", path); }
    static Discord::DiscordUI& Window() { return *FindComponent<Discord::DiscordUI>(); }
    void Join() {
        DiscordManager::TryShow();
        RunFor(1);
        ASSERT_TRUE(Click(Part("Content/Bottom/Accept")));
    }

    std::vector<int> _rewards;
};

TEST_F(CommunityOfferTest, ShowsOnlyWhenItIsDue) {
    // At 30 s the first delay of 60 s still runs, and at 61 s it is over. The next show is due 300
    // s after that one, so 200 s is too early and 362 s is late enough. The two refusals are the
    // two log lines counted at the end.
    Start(R"({"delayAfterStart": 60, "delayBetweenShows": 300})");
    for (const auto& [time, opens] : {std::pair{30, false}, {61, true}, {200, false}, {362, true}}) {
        while (Time::GameTime() < time) Step(1, 0.25);
        DiscordManager::TryShow();
        Step(2);
        EXPECT_EQ(Window().IsOpen(), opens) << time;
        Window().Hide();
    }
    EXPECT_EQ(CountLogged("OrbennaDiscord: Discord offer is not ready (time)."), 2);
}

TEST_F(CommunityOfferTest, HugeTimesEndWithinAnHourAndTheCloseButtonWithinHalfAMinute) {
    // Both delays are cut to 3600 s: shut at 3590 and open at 3610, then shut again at 7200, only
    // 3590 s after that show, and open at 7220. The wait for the close button is cut to about 30
    // s, hence the checks after 29 and 31 s.
    Start(R"({"delayAfterStart": 3e38, "delayBetweenShows": 3e38, "showCloseButtonAfterTime": 3e38})");
    for (const auto& [time, opens] : {std::pair{3590, false}, {3610, true}, {7200, false}, {7220, true}}) {
        while (Time::GameTime() < time) Step(1, 0.25);
        DiscordManager::TryShow();
        Step(2);
        ASSERT_EQ(Window().IsOpen(), opens) << time;
        if (!opens) continue;
        RunFor(29);
        EXPECT_FALSE(IsReachable(Part("Content/Close")));
        RunFor(2);
        ASSERT_TRUE(Click(Part("Content/Close")));
    }
}

TEST_F(CommunityOfferTest, ClosingRestoresWhatTheFirstOfTwoShowsFound) {
    Start();
    Time::SetTimeScale(0.5f);
    World::Get<Audio>().SetMasterVolume(0.25f);
    // The second show finds a game that is already frozen and mute. If it noted those zeros as the
    // state to restore, closing would leave the game that way instead of at 0.5 and 0.25.
    for (int show = 0; show < 2; ++show) {
        PressShortcut();
        RunFor(1);
        EXPECT_TRUE(IsFrozenAndMute());
    }
    ASSERT_TRUE(Click(Part("Content/Close")));
    EXPECT_EQ(Time::TimeScale(), 0.5f);
    EXPECT_EQ(World::Get<Audio>().MasterVolume(), 0.25f);

    // Asked for again while it fades out, it must not vanish over a frozen game.
    Discord::Discord::Show(true);
    RunFor(1);
    // A close button that can be clicked proves that the window has come back and can still
    // release the game.
    EXPECT_TRUE(Click(Part("Content/Close")));
}

TEST_F(CommunityOfferTest, AReturnAfterJoiningPaysOnceAndEndsTheOfferForGood) {
    Start();
    ListenForReward();
    // A return before any click on the offer. It must earn nothing, as the empty list of rewards
    // below shows.
    World::Get<Application>().SetPaused(true);
    World::Get<Application>().SetPaused(false);
    Join();
    EXPECT_THAT(Links(), ElementsAre("https://chat.example/a"));
    EXPECT_THAT(_rewards, IsEmpty());
    ASSERT_TRUE(RunUntil([&] { return !_rewards.empty(); }, 1.1));
    // The window holds the game for about 2 s after the reward: still frozen after 1.9 s, running
    // after 2.1 s.
    RunFor(1.9);
    EXPECT_TRUE(IsFrozenAndMute());
    RunFor(0.2);
    EXPECT_EQ(Time::TimeScale(), 1);
    // Has no effect any more, and neither have the attempts after the restart. The final list of
    // events therefore holds a single "discord_shown".
    DiscordManager::TryShow();

    Start();
    ListenForReward();
    DiscordManager::TryShow();
    PressShortcut();
    EXPECT_THAT(_rewards, ElementsAre(500));
    EXPECT_THAT(EventNames("discord"), ElementsAre("discord_shown", "discord_join", "discord_reward"));
}

TEST_F(CommunityOfferTest, ARewardFoundAtTheStartIsNotRecordedUntilSomebodyPaysIt) {
    Start();
    Join();
    // The reward is due from here on, but nobody listens yet. Were it recorded now, the coins
    // would be lost.
    Start();
    RunFor(1);
    EXPECT_EQ(_data.Read("DiscordSaveData.json"), R"({"clicked":true,"rewardReceived":false})");
    ListenForReward();
    Step(2);
    EXPECT_THAT(_rewards, ElementsAre(500));
    EXPECT_EQ(_data.Read("DiscordSaveData.json"), R"({"clicked":true,"rewardReceived":true})");
}

TEST_F(CommunityOfferTest, ALinkThatCannotBeOpenedDoesNotLeaveTheWindowWaiting) {
    Start(R"({"discordUrl": ""})");
    // No return from a browser can be counted on here, so the window has to let the game go on by
    // itself, within 3 s.
    Join();
    EXPECT_TRUE(RunUntil([] { return Time::TimeScale() == 1; }, 3));
}

TEST_F(CommunityOfferTest, TheDecorationsMoveWhileTheGameStandsStillAndStopWithTheirObject) {
    // The length of the axis multiplies the speed: 2 turns in 4 s make 810 degrees in 4.5 s, which
    // is two full turns and 90 degrees. The scale is then halfway through its fifth cycle, at its
    // peak of 1 + 0.5.
    SceneObject& object = Spawn(R"({"Rotator": {"axis": [0, 0, 2], "time": 4},
                                    "UpDownScaler": {"scaleAmplitude": 0.5, "scaleTime": 1}})");
    Step();
    Time::SetTimeScale(0);
    RunFor(4.5);
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 90, 5);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.5f, 0.1f);
    object.SetActive(false);
    // Taken after switching the object off, so any later difference would mean that a decoration
    // still runs.
    const Matrix4 pose = object.GetTransform().LocalToWorld();
    RunFor(0.3);
    EXPECT_EQ(object.GetTransform().LocalToWorld(), pose);
}

TEST_F(CommunityOfferTest, TheDecorationsTakeASecondToAnHourForACycleAndStartWithinHalfAMinute) {
    struct Case {
        const char* turn;  // seconds
        const char* swell;
        const char* firstSwellAfter;
        double quarterOfACycleAfter;  // when each has turned by 90 degrees or swollen halfway
    };
    // A cycle takes a second at least and an hour at most, and the first swell waits half a minute at most.
    const Case cases[] = {
        {"0", "0", "0", 0.25},           // no time
        {"[-1, -2]", "-1", "-1", 0.25},  // less than none
        {"1e-38", "1e-38", "0", 0.25},   // next to none
        {"3e38", "3e38", "0", 900},      // far more than an hour
        {"124", "4", "3e38", 31},        // a first swell after far more than half a minute
    };
    for (const auto& [turn, swell, firstSwellAfter, quarterOfACycleAfter] : cases) {
        SCOPED_TRACE(turn);
        SceneObject& object = Spawn(fmt::format(R"({{"Rotator": {{"axis": [0, 0, 1], "time": {}}},
            "UpDownScaler": {{"scaleAmplitude": 1, "scaleTime": {}, "randomStartTime": {}}}}})",
                                                turn, swell, firstSwellAfter));
        // Twenty steps make a second, so 0.25 s takes 5 steps and 900 s takes 18000.
        Step(RoundToInt(quarterOfACycleAfter * 20), 0.05);
        EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 90, 5);
        EXPECT_NEAR(object.GetTransform().LocalScale().x, 1.5f, 0.1f);
        Destroy(object);
    }
}

}
