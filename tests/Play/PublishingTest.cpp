/*
 * Plays through the prompts, offers and ads that surround a run, with the remote settings stored
 * on disk or served by a local server. Saves, stored documents and the config file are read at a
 * start, so a test prepares them first and then calls `Boot` or `BootOnline`. Rewards are checked
 * across several starts, because paying twice would show only there. The last tests leave the game
 * out and drive the SDK's starter alone with a time limit.
 */
#include "Engine/Audio/Audio.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAds.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/OrbennaStarter.h"
#include "GameCore/UI/EndScreen/AnimatedCounter.h"
#include "GameCore/UI/EndScreen/MultipliersDisplayAnimation.h"
#include "Orbenna/Ads/HouseAds.h"
#include "Orbenna/OrbennaRemoteConfig.h"
#include "OrbennaExternals/CrossPromo/CrossPromoUI.h"
#include "OrbennaExternals/Discord/DiscordEvents.h"
#include "OrbennaExternals/Discord/DiscordUI.h"
#include "Platform/Desktop/TestAds/TestAdNetwork.h"
#include "Support/LiveOpsServer.h"
#include "Support/PlayTest.h"
#include "Support/Pointer.h"

namespace Testing {
namespace {

using namespace Engine;
using Kestrune::OrbennaExternals::CrossPromo::CrossPromoUI;
using Kestrune::OrbennaExternals::Discord::DiscordUI;
using OrbennaSpace::OrbennaRemoteConfig;
using Tolvane2::Core::AnalyticsAndAdvertisement::IGameAds;
using Tolvane2::UI::End::AnimatedCounter;
using Tolvane2::UI::End::MultipliersDisplayAnimation;

/// The SDK and its offers in the whole game.
class PublishingTest : public PlayTest {
protected:
    void SaveLaunches(int launches) const {
        SaveVeteran();
        // Only the count of launches is replaced in the veteran's tire data, so this has to come
        // after `SaveVeteran`, which would overwrite it.
        Json tire = Saved("TireData");
        tire.Set("LaunchesCount", launches);
        _data.Write("TireData.json", tire.ToString());
    }
    void StoreRemoteText(std::string_view key, std::string_view text) const {
        StoreDocument(fmt::format(R"({{"game_config": {{"{}": "{}"}}}})", key, Json::Escape(text)));
    }
    template <class Window>
    static bool IsOpen() {
        // The window must exist in the scene even while closed, since the search result is used
        // without a check.
        return FindComponent<Window>()->IsOpen();
    }
    static bool ShowsRateDialog() { return !!FindObject("CustomRatePopupUI"); }
    static IGameAds& Ads() { return *Services().Resolve<IGameAds>(); }
};

TEST_F(PublishingTest, TheRatePromptComesOnceAndHoldsInterstitialsBackUntilThen) {
    struct Case {
        int launches;
        const char* remote;
        bool adsAtStart;
        bool asks;
        bool adsLater;
    };
    // The rows share one save folder and their order matters. The first row with 5 launches gets
    // the prompt, and the second finds it already shown, so it neither asks nor allows ads. With 4
    // launches it is too early for both, and from 6 on, or with the prompt switched off, ads are
    // allowed at once.
    const Case starts[] = {
        {4, "", false, false, false}, {9, R"({"_rateUsEnabled": false})", true, false, true},
        {5, "", false, true, true},   {5, "", false, false, false},
        {6, "", true, false, true},
    };
    for (const auto& [launches, remote, adsAtStart, asks, adsLater] : starts) {
        SCOPED_TRACE(launches);
        SaveLaunches(launches);
        StoreRemoteText("RateUsData", remote);
        Boot();
        EXPECT_EQ(Ads().InterstitialsEnabled(), adsAtStart);
        RunFor(1.5);
        EXPECT_EQ(ShowsRateDialog(), asks);
        EXPECT_EQ(Ads().InterstitialsEnabled(), adsLater);
        if (!asks) continue;
        ASSERT_TRUE(Press("Cancel"));
        RunFor(2);
        Launch();
    }
}

TEST_F(PublishingTest, AHugeDelayBeforeTheRatePromptEndsWithinHalfAMinute) {
    SaveLaunches(5);
    StoreRemoteText("RateUsData", R"({"_delayBeforeShowInSeconds": 3e38})");
    Boot();
    // With the second of the start this makes 29.8 seconds, just short of the limit of 30. The 0.4
    // seconds below carry it to 30.2.
    RunFor(28.8);  // the start has taken a second
    EXPECT_FALSE(ShowsRateDialog());
    EXPECT_FALSE(Ads().InterstitialsEnabled());
    RunFor(0.4);
    EXPECT_TRUE(ShowsRateDialog());
    EXPECT_TRUE(Ads().InterstitialsEnabled());
}

TEST_F(PublishingTest, NeitherPromptInterruptsALaunchAndTheOfferComesBackAtTheCheckpoint) {
    SaveLaunches(5);
    StoreRemoteText("DiscordData", R"({"enabled": true, "showAfterLevel": 5, "delayBeforeShow": 4})");
    Boot();
    Launch();
    // The launch comes before either prompt is due, and both must then stay away while the tire is
    // under way.
    RunFor(3);
    EXPECT_FALSE(ShowsRateDialog());
    EXPECT_FALSE(IsOpen<DiscordUI>());

    ReachCheckpoint();
    ASSERT_TRUE(Press("Continue"));
    EXPECT_TRUE(RunUntil(IsOpen<DiscordUI>, 5));
}

TEST_F(PublishingTest, JoinQuitAndStartAgainPaysOnce) {
    SaveVeteran(10);
    StoreRemoteText("DiscordData", R"({"enabled": true, "reward": 500, "discordUrl": "https://chat.example"})");
    Boot();
    ASSERT_TRUE(Press("Accept"));
    // Accepting pays nothing yet. The next start adds the 500 to the 10, and the one after it must
    // leave the 510 as they are.
    EXPECT_EQ(Coins(), 10);
    for (int start = 0; start < 2; ++start) {
        Boot();
        EXPECT_EQ(Coins(), 510);
        EXPECT_FALSE(IsOpen<DiscordUI>());
    }
}

TEST_F(PublishingTest, ClickInstallAndStartAgainPaysOnce) {
    SaveVeteran(10);
    StoreRemoteText("CrossPromoData",
                    R"({"enabled": true, "reward": 70, "showAfterGameStart": true, "delayAfterStart": 3})");
    Boot();
    ASSERT_TRUE(Press("Accept"));
    // Joining the app to the installed ones stands for the player installing it between two
    // starts. The first start then pays 70 on top of 10, and the second adds nothing.
    _options.configFile = _data.Write("installed.json", R"({"desktop": {"installedApps": ["com.example.wobblepop"]}})");
    for (int start = 0; start < 2; ++start) {
        Boot();
        EXPECT_EQ(Coins(), 80);
    }
}

TEST_F(PublishingTest, TheLiveOpsExampleSetsThePricesAndSwitchesOnTheThreeModules) {
    const LiveOpsServer server;
    _options.configFile = server.ConfigFile();
    SaveLaunches(3);
    BootOnline();
    ASSERT_TRUE(AdNetwork().View(Platform::AdFormat::AppOpen));
    // The ad shown at the start covers the game, so it is closed before the prices are looked for.
    ASSERT_TRUE(Press("Close"));
    RunFor(1.5);
    for (const char* price : {"28", "32", "36"}) EXPECT_TRUE(Shows(fmt::format(R"({} <sprite name="Coin">)", price)));

    ASSERT_TRUE(Press("Play"));
    ASSERT_TRUE(RunUntil(IsOpen<CrossPromoUI>, 1));
    RunFor(1);
    // The promotion has to be closed before the run can go on to the launch below.
    ASSERT_TRUE(Press("Close"));

    Step(45 * 4, 0.25);
    Launch();
    ReachCheckpoint();
    Ads().SetDisableAdsCheat(true);
    ASSERT_TRUE(Press("Continue"));
    EXPECT_TRUE(RunUntil(IsOpen<DiscordUI>, 5));
}

TEST_F(PublishingTest, TheGameIsPlayableAfterEveryBadAnswerOfTheServer) {
    using enum HttpServer::Fault;
    // No answer at all means that the server is stopped, although the config file still names its
    // address.
    const std::pair<const char*, std::optional<HttpServer::Answer>> cases[] = {
        {"refused", std::nullopt},
        {"hanging", {{.fault = Hang}}},
        {"500", {{.body = "{}", .status = 500}}},
        {"truncated", {{.body = R"({"game_config": {"InvisibleIncomePerLevel": 5}})", .fault = Truncate}}},
        {"garbage", {{.body = "<html>\xff"}}},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        LiveOpsServer server;
        if (answer)
            server.Serve("/document.json", *answer);
        else
            server.Stop();
        _options.configFile = server.ConfigFile();
        SaveVeteran();
        // The round before ended at a checkpoint. Without this, the next one would resume from
        // there and not from the start of the road.
        std::filesystem::remove(_data.Path() / "RoadData.json");
        const bool hangs = answer && answer->fault == Hang;
        // A server that hangs never lets the settings finish loading, so there the boot waits
        // until two requests have arrived. In the other cases even a failed answer ends the
        // initialization.
        BootOnline([&] { return hangs ? server.Requests().size() == 2 : OrbennaRemoteConfig::Get().initialized; });
        Launch();
        ReachCheckpoint();
        ASSERT_TRUE(Press("Continue"));
        EXPECT_GT(Coins(), 0);
    }
}

TEST_F(PublishingTest, AsShippedTheEndScreensClaimPlaysAHouseAdOverAFrozenGameAndPaysOnce) {
    SaveVeteran();
    Boot();
    Launch();
    ReachCheckpoint();
    ASSERT_TRUE(Press("Claim"));
    const int coins = Coins();
    // The gain and the multiplier are read as soon as the button is pressed, before the ad and the
    // payment can change what the screen shows.
    const int gained = FindComponent<AnimatedCounter>()->TargetValue();
    const int multiplier = FindComponent<MultipliersDisplayAnimation>()->GetCurrentDisplay().MultiplierValue();
    RunFor(1);
    const double frozenAt = Time::GameTime();
    RunFor(3);
    // `RunFor` goes on drawing frames while the game clock stands still, so equal times prove the
    // freeze.
    EXPECT_EQ(Time::GameTime(), frozenAt);
    EXPECT_EQ(Coins(), coins);

    TapAt({270, 480});
    ASSERT_TRUE(RunUntil([&] { return Coins() > coins; }));
    EXPECT_EQ(Time::TimeScale(), 1);
    RunFor(3);
    // The plain gain was paid before the claim. With 30 gained and a multiplier of 3, the claim
    // adds 60 to make 90 in all. The three seconds before this give a second payment time to
    // appear.
    EXPECT_EQ(Coins(), coins + gained * (multiplier - 1));
}

TEST_F(PublishingTest, AnOfferThatOpensBehindAHouseAdLeavesTheGameRunningAndAudible) {
    SaveVeteran();
    // The high level keeps the offer from opening by itself, so that it can be opened by hand at
    // the right moment.
    StoreRemoteText("DiscordData", R"({"enabled": true, "showAfterLevel": 999})");
    Boot();
    RunFor(1);
    Ads().ShowRewarded("test", [](bool) {});
    ASSERT_TRUE(RunUntil([] { return Time::TimeScale() == 0; }));
    // The offer opens while the time scale is already 0. If it put back the value it found,
    // closing it after the ad would leave the game frozen.
    Kestrune::OrbennaExternals::Discord::DiscordEvents::ShowWindowImmediately();
    ASSERT_TRUE(RunUntil(IsOpen<DiscordUI>));

    TapAt({270, 480});
    ASSERT_TRUE(Press("Close"));
    ASSERT_TRUE(RunUntil([] { return !IsOpen<DiscordUI>(); }));
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_GT(World::Get<Audio>().MasterVolume(), 0);
}

// Says that an interstitial is ready and then throws without calling or keeping the action, so the
// caller alone can bring the ad to its end.
struct ThrowingHouseAds final : Object, OrbennaSpace::IHouseAds {
    bool IsTestMode() const override { return false; }
    bool IsInterstitialAdAvailable(std::string_view) const override { return true; }
    void ShowInterstitialAd(std::string_view, Action) override { throw std::runtime_error("broken ad"); }
    bool IsRewardedAdAvailable(std::string_view) const override { return false; }
    void ShowRewardedAd(std::string_view, std::function<void(bool)>) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
};

TEST_F(PublishingTest, AnInterstitialThatIsRefusedOrThrowsEndsOnceAndBarsNoLaterOne) {
    SaveVeteran();
    // With all waits at zero, the second request isn't turned down merely for coming too soon. The
    // odd spelling of the last key must stay, as the field of the settings has it too.
    StoreDocument(R"({"ad_config": {"after_start": 0, "between_interstitial": 0, "after_rewarded": 0,
                                    "disabel_interstitial": true}})");
    Boot();
    std::string heard;
    Ads().InterstitialStarted.Add(this, [&] { heard += "("; });
    Ads().InterstitialEnded.Add(this, [&] { heard += ")"; });
    Ads().SetInterstitialsEnabled(true);
    const auto ask = [&] {
        Ads().ShowInterstitialImmediate("test", [&] { heard += "!"; });
        Step(5);
    };

    ask();
    ask();
    // Each request gives a start, an end and then the callback, in that order and once each.
    // Emptying the string here lets the throwing ads be judged by themselves.
    EXPECT_EQ(std::exchange(heard, ""), "()!()!");

    OrbennaRemoteConfig::Get().adsConfig.disabel_interstitial = false;
    World::Provide<OrbennaSpace::IHouseAds>(std::make_unique<ThrowingHouseAds>());
    ask();
    ask();
    EXPECT_EQ(heard, "()!()!");
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("broken ad"), HasSubstr("broken ad")));
}

TEST_F(SdkTest, TheStarterReportsOnceWhetherTheSdkCameUpInTime) {
    using enum Tolvane2::Core::InitializationStatus;
    for (const auto expected : {Initialized, Failed}) {
        Restart();
        // Marking the start as already made, without making it, leaves the SDK down for good,
        // which is the failing case.
        OrbennaSpace::OrbennaManager::State().initStarted = expected == Failed;
        std::vector<Tolvane2::Core::InitializationStatus> reports;
        auto& starter = Spawn<Tolvane2::Core::OrbennaStarter>(R"({"OrbennaStarter": {"_waitToFailTime": 2}})");
        starter.Initialize([&](auto status) { reports.push_back(status); });
        RunFor(1.9);
        // At 1.9 seconds a working SDK has already reported, while the failing one is still within
        // its limit of 2. By 2.9 seconds there must be exactly one report in both cases.
        EXPECT_EQ(reports.empty(), expected == Failed);
        RunFor(1);
        EXPECT_THAT(reports, ElementsAre(expected));
    }
}

TEST_F(SdkTest, TheStarterGivesUpAtOnceOnALimitBelowNothingAndWithinHalfAMinuteOnAHugeOne) {
    for (const auto& [limit, seconds] : {std::pair{"-1", 0.0}, {"3e38", 30.0}}) {
        SCOPED_TRACE(limit);
        Restart();
        OrbennaSpace::OrbennaManager::State().initStarted = true;  // the SDK never comes up
        std::vector<Tolvane2::Core::InitializationStatus> reports;
        // A value no report can produce, so a report after 0 seconds differs from none.
        double reportedAfter = -1;
        const double startedAt = Time::GameTime();
        auto& starter = Spawn<Tolvane2::Core::OrbennaStarter>(
            fmt::format(R"({{"OrbennaStarter": {{"_waitToFailTime": {}}}}})", limit));
        starter.Initialize([&](auto status) {
            reports.push_back(status);
            reportedAfter = Time::GameTime() - startedAt;
        });
        RunFor(31);
        EXPECT_THAT(reports, ElementsAre(Tolvane2::Core::InitializationStatus::Failed));
        EXPECT_NEAR(reportedAfter, seconds, 0.1);
    }
}

}
}
