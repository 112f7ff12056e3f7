/*
 * Plays house ads in a scripted web view and checks page addresses, opened links, recorded events,
 * reward results and the state of the game around a show. A show builds a page address from the
 * item list and the remote record, the page answers with messages such as exit, and frames must
 * pass before the effects are checked. Items, links, results and events are shared through the
 * fixture, so loops over several cases call Restart and clear what would carry over. Items are
 * mostly trimmed to one game to make the creative names predictable.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Orbenna/Orbenna.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsExtensions.h"
#include "OrbennaExternals/CrossPromoAds/HouseAd.h"
#include "OrbennaExternals/HouseAdsTest.h"
#include "Platform/WebView/ScriptedWebView.h"

namespace {

using namespace Engine;
using namespace Testing;
using Platform::ScriptedWebView;
using Platform::ScriptedWebViewFactory;
using testing::EndsWith;
namespace fs = std::filesystem;

class CrossPromoAdsTest : public HouseAdsTest {
protected:
    // Gives the newest web view, or null once it has closed. The cast throws if another kind of
    // factory is provided, so tests that swap the factory must put a scripted one back first.
    static Ref<ScriptedWebView> Page() {
        return dynamic_cast<ScriptedWebViewFactory&>(World::Get<Platform::IWebViewFactory>()).Newest();
    }
    void Settle() { Step(5); }
    void PageSays(const std::string& message) {
        Page()->SendMessage("form?msg=" + message);
        Settle();
    }
    /// Returns the address of its page.
    std::string PlayAd(bool isRewarded) {
        // The cast to void gives both branches the same type, since the interstitial call returns
        // a bool.
        isRewarded ? ShowRewarded() : void(Ads::ShowInterstitialAd("test"));
        Settle();
        // The address is read before the exit message, because the view is gone afterwards.
        const std::string url = Page()->Url();
        PageSays("exit");
        return url;
    }
};

TEST_F(CrossPromoAdsTest, ARewardedAdFreezesTheGameUntilItsPageExits) {
    Items().resize(1);
    // An interval of 0 puts a playable in every ad, so the first address already carries one.
    StartAds(R"({"playableInterval": 0})");
    Time::SetTimeScale(0.5f);
    World::Get<Audio>().SetMasterVolume(0.7f);
    ShowRewarded();
    // A second ad is refused while one is running.
    EXPECT_FALSE(Ads::ShowInterstitialAd("test"));
    Settle();

    EXPECT_EQ(Page()->Url(), "file://" + _data.Path().string() +
                                 "/cache/CrossPromoAds/fullscreen.html?video=wobblepop_video.mp4&adType=rew"
                                 "&playable=wobblepop_playable.html");
    EXPECT_THAT(Page()->Scripts(), ElementsAre("toggleSoundButton.click()"));
    EXPECT_EQ(Page()->Size(), glm::ivec2(540, 960));
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_EQ(Volume(), 0);

    // Four messages give three links below: a fullscreen page ignores the banner's store message.
    // The privacy link opens without recording an event.
    for (const char* message : {"open_store_fullscreen", "open_store_playable", "open_store_banner", "privacy_policy"})
        PageSays(message);
    const std::string store = Items()[0].androidClickUrl + "&adj_campaign=CrossPromoAds_Tolvane&adj_creative=";
    EXPECT_THAT(_links, ElementsAre(store + "wobblepop_video_fullscreen", store + "wobblepop_video_playable",
                                    "https://publisher.example/privacy"));
    EXPECT_THAT(_results, IsEmpty());

    // No frame runs after this first exit, so the page still exists to receive the second one. The
    // result and the shown event must nevertheless appear once.
    Page()->SendMessage("form?msg=exit");
    PageSays("exit");  // a double click
    EXPECT_FALSE(Page());
    EXPECT_THAT(_results, ElementsAre(true));
    // The end of the ad sets the time scale to 1, not to the 0.5 from before the show, while the
    // volume returns to its earlier 0.7.
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(Volume(), 0.7f);
    EXPECT_THAT(_events, ElementsAre("crosspromo_ad_rew_start wobblepop_video.mp4",
                                     "crosspromo_ad_rew_click wobblepop_video.mp4",
                                     "crosspromo_ad_playable_click wobblepop_playable.html",
                                     "crosspromo_ad_rew_shown wobblepop_video.mp4"));
}

TEST_F(CrossPromoAdsTest, APageLoadsFromAFolderWhoseNameAddressesWouldMisread) {
    // Unescaped, the # would begin a fragment and the ? a query, cutting the path short, and the %
    // would be read as the start of an escape. They become %23, %3F and %25, and the space %20.
    _options.dataFolder = _data.Path() / "a #1? 100%";
    Restart();
    Items().resize(1);
    StartAds(R"({"playableInterval": 0})");
    ShowRewarded();
    Settle();
    EXPECT_THAT(Page()->Url(), testing::HasSubstr("/a%20%231%3F%20100%25/cache/CrossPromoAds/fullscreen.html?video="));
    PageSays("exit");
    EXPECT_THAT(_results, ElementsAre(true));
}

TEST_F(CrossPromoAdsTest, AsShippedTheSdkFallsBackOnThem) {
    using OrbennaSpace::Orbenna;
    OrbennaSpace::OrbennaConfig::init();
    Ads::Initialize();
    ASSERT_TRUE(RunUntil([] { return Orbenna::RewardedAvailable("test"); }, 30));
    Orbenna::ShowRewarded("test", [this](bool isRewarded) { _results.push_back(isRewarded); });
    Settle();
    // This message comes from a house page, so the reward shows that the SDK's own call ended up
    // at a house ad.
    PageSays("exit");
    EXPECT_THAT(_results, ElementsAre(true));
}

TEST_F(CrossPromoAdsTest, GamesAlternateAndPlayablesKeepTheirRhythm) {
    // The interval is the number of ads between playables: 3 by default, so every fourth ad has
    // one. A negative value acts like 0, and playableEnabled set to false wins over the interval.
    for (const auto& [remote, rhythm] : {std::pair{"", "---P---P"},
                                         {R"({"playableInterval": 1})", "-P-P-P-P"},
                                         {R"({"playableInterval": -1})", "PPPPPPPP"},
                                         {R"({"playableInterval": 0, "playableEnabled": false})", "--------"}}) {
        Restart();
        StartAds(remote);
        std::string seen, games;
        for (int ad = 0; ad < 8; ++ad) {
            // Ads 0, 3 and 6 are rewarded and the rest are interstitials, so the rhythm and the
            // alternation of games must run across both kinds.
            const std::string url = PlayAd(ad % 3 == 0);
            seen += url.find("&playable=") == url.npos ? '-' : 'P';
            games += url.find("video=kometto") == url.npos ? 'w' : 'k';
        }
        EXPECT_EQ(seen, rhythm) << remote;
        // The first game may be either one, but after that they must strictly take turns.
        EXPECT_THAT(games, testing::AnyOf("wkwkwkwk", "kwkwkwkw"));
    }
}

TEST_F(CrossPromoAdsTest, AHugePlayableIntervalStillBringsAPlayableNowAndThen) {
    StartAds(R"({"playableInterval": 2147483647})");
    std::string seen;
    for (int ad = 0; ad < 101; ++ad) seen += PlayAd(false).find("&playable=") == std::string::npos ? '-' : 'P';
    // The interval is capped at 100, so ad 101 is the first with a playable.
    EXPECT_EQ(seen, std::string(100, '-') + 'P');
}

TEST_F(CrossPromoAdsTest, TheRemoteRecordAndTheNetworkDecideWhatIsAvailable) {
    struct Case {
        const char* remote;
        bool isOnline, hasInterstitial, hasRewarded, hasBanner, isTestMode;
    };
    // An empty record leaves everything on, while an unreadable one turns everything off and logs
    // the single exception expected at the end. Being offline takes away rewarded ads only. With
    // enabled set to false, testMode reads as false too, even though the record asks for it.
    for (const Case& test : {Case{"", true, true, true, true, false},
                             {"", false, true, false, true, false},
                             {R"({"enabled": false, "testMode": true})", true, false, false, false, false},
                             {R"({"interstitialEnabled": false, "testMode": true})", true, false, true, true, true},
                             {R"({"rewardedEnabled": false, "bannerEnabled": false})", true, true, false, false, false},
                             {"{broken", true, false, false, false, false}}) {
        SCOPED_TRACE(test.remote);
        Restart();
        StartAds(test.remote);
        // The network changes after the ads have started, so availability has to follow its
        // present state.
        World::Get<Application>().MergeSettings(
            Json::Members{{"desktop", Json::Members{{"networkReachable", test.isOnline}}}});
        EXPECT_EQ(Ads::IsInterstitialAdAvailable("test"), test.hasInterstitial);
        EXPECT_EQ(Ads::IsRewardedAdAvailable("test"), test.hasRewarded);
        EXPECT_EQ(Ads::remoteData().testMode, test.isTestMode);
        Ads::ShowBanner();
        EXPECT_EQ(bool(Page()), test.hasBanner);
    }
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
}

TEST_F(CrossPromoAdsTest, StartsWithoutTheSdkAfterFiveSecondsAndRenewsItsPages) {
    _data.Write("cache/CrossPromoAds/fullscreen.html", "stale");
    Ads::Initialize();
    // The checks at 4.8 and 5.3 seconds sit on either side of the five-second wait.
    RunFor(4.8);
    EXPECT_FALSE(Ads::IsInterstitialAdAvailable("test"));
    RunFor(0.5);
    EXPECT_TRUE(Ads::IsInterstitialAdAvailable("test"));
    EXPECT_THAT(*_data.Read("cache/CrossPromoAds/fullscreen.html"), HasSubstr("toggleSoundButton"));
}

TEST_F(CrossPromoAdsTest, AShowThatCannotGoOnEndsAndLaterShowsWork) {
    struct NoBrowser final : Object, Platform::IWebViewFactory {
        std::unique_ptr<Platform::IWebView> Create() override { return nullptr; }
    };
    struct Case {
        const char* fault;
        Action before;
        // Minus one means no crash, and 0 means a crash before any frame has run.
        int crashAfterFrames = -1;
        bool isRewarded = false;
    };
    const fs::path page = _data.Path() / "cache/CrossPromoAds/fullscreen.html";
    for (const Case& test : std::vector<Case>{
             {"no games", [] { Items().clear(); }},
             {"no playables", [] { Items()[0].playables.clear(); }},
             {"missing video", [] { Items()[0].videos = {"missing.mp4"}; }},
             {"missing page", [&] { fs::remove(page); }},
             {"no web view", [] { World::Provide<Platform::IWebViewFactory>(std::make_unique<NoBrowser>()); }},
             {"early crash", [] {}, 0},
             {"late crash", [] {}, 5, true}}) {
        SCOPED_TRACE(test.fault);
        Restart();
        _results.clear();
        Items().resize(1);
        // This is a copy, so the faults below can alter the live list and the original can be put
        // back afterwards.
        const auto items = Items();
        StartAds();
        Time::SetTimeScale(0.5f);
        World::Get<Audio>().SetMasterVolume(0.7f);

        test.before();
        ShowRewarded();
        if (test.crashAfterFrames >= 0) {
            Step(test.crashAfterFrames);
            Page()->Crash();
        }
        Settle();
        // A failed show must still report exactly once. The result is false except for the late
        // crash: five frames in, the ad counts as watched.
        EXPECT_THAT(_results, ElementsAre(test.isRewarded));
        EXPECT_EQ(Time::TimeScale(), 0.5f);
        EXPECT_EQ(Volume(), 0.7f);
        EXPECT_FALSE(FindObject("WevViewObject"));

        // The list, the page file and the web view factory are all restored, whichever one was
        // broken, so the next show tests recovery and not the same fault.
        Items() = items;
        _data.Write(page, "page");
        World::Provide<Platform::IWebViewFactory>(std::make_unique<ScriptedWebViewFactory>());
        PlayAd(true);
        EXPECT_THAT(_results, ElementsAre(test.isRewarded, true));
    }
    // Only the empty lists and the missing video throw. A missing page, an absent web view and a
    // crash end the show without an exception.
    EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("Array is null or empty."),
                                              HasSubstr("Array is null or empty."), HasSubstr("missing.mp4")));
}

TEST_F(CrossPromoAdsTest, ACallbackThatThrowsDoesNotLeaveTheGameFrozen) {
    StartAds();
    Ads::ShowInterstitialAd("test", [] { throw std::runtime_error("in the callback"); });
    Settle();
    // This is the middle of a 540 by 960 screen.
    Tap({270, 480});
    Settle();
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    // A show holds the time scale at 0, so 1 proves that the exception did not skip the clean-up.
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_TRUE(Ads::IsInterstitialAdAvailable("test"));
}

TEST_F(CrossPromoAdsTest, TheBannerRotatesInRealTimeUntilItIsHidden) {
    Items().resize(1);
    Items()[0].banners = {"my banner.png"};
    _data.Write("cache/CrossPromoAds/my banner.png", "cached");
    StartAds(R"({"bannerRefreshRate": 2})");
    // With scaled time at a standstill, the banner can turn only if its refresh uses real time.
    Time::SetTimeScale(0);
    // Hiding a banner that is not up, and showing one twice, must leave no trace: the expected
    // events begin with a single start.
    Ads::HideBanner();
    Ads::ShowBanner();
    Ads::ShowBanner();
    Settle();
    const Ref<ScriptedWebView> first = Page();
    EXPECT_THAT(first->Url(), EndsWith("/CrossPromoAds/banner.html?banner=my%20banner.png"));
    EXPECT_EQ(first->Size(), glm::ivec2(540, 72));
    World::Get<Screen>().Resize(1080, 2400);
    // The height follows the screen's height and not its width: 72 of 960 and 180 of 2400 are both
    // 7.5 per cent.
    EXPECT_EQ(first->Size(), glm::ivec2(1080, 180));

    RunFor(2.5);
    // A refresh reuses the same view.
    EXPECT_EQ(Page(), first);
    PageSays("open_store_banner");
    // An exit from the page closes the banner only until the next turn, about 4 seconds in, which
    // brings it back. HideBanner ends the rotation for good, as the 3 seconds after it show.
    PageSays("exit");
    RunFor(2);
    EXPECT_TRUE(Page());
    Ads::HideBanner();
    RunFor(3);
    EXPECT_FALSE(Page());

    std::vector<std::string> expected;
    for (const char* what : {"start", "shown", "start", "click", "close", "shown", "start", "close"})
        expected.push_back(fmt::format("crosspromo_ad_banner_{} my banner.png", what));
    EXPECT_EQ(_events, expected);
    EXPECT_THAT(_links, ElementsAre(EndsWith("&adj_creative=my%20banner_banner")));
}

TEST_F(CrossPromoAdsTest, TheBannerKeepsASanePaceWhateverTheRemoteRecordSays) {
    // Zero and negative rates fall back to 30 seconds, and huge ones are capped at 3600.
    for (const auto& [rate, seconds] :
         {std::pair{"45", 45}, {"0", 30}, {"-1", 30}, {"-2147483648", 30}, {"2147483647", 3600}}) {
        Restart();
        _events.clear();
        Items().resize(1);
        StartAds(fmt::format(R"({{"bannerRefreshRate": {}}})", rate));
        Ads::ShowBanner();
        const auto starts = [this] {
            return std::ranges::count(_events, "crosspromo_ad_banner_start wobblepop_banner.png");
        };
        // Stops one second before the refresh is due, and the 8 steps further down end one second
        // after it. For 45 that means one start at 44 seconds and two at 46.
        Step((seconds - 1) * 4, 0.25);
        EXPECT_EQ(starts(), 1) << rate;
        Step(8, 0.25);
        EXPECT_EQ(starts(), 2) << rate;
    }
}

TEST_F(CrossPromoAdsTest, TheBannerOutlivesAFailedRefresh) {
    Items().resize(1);
    // The list is emptied so that the first ShowBanner throws, then refilled before the next turn.
    // The start event at about one second shows that the rotation survived the exception.
    const auto banners = std::exchange(Items()[0].banners, {});
    StartAds(R"({"bannerRefreshRate": 1})");
    Ads::ShowBanner();
    Items()[0].banners = banners;
    RunFor(1.5);
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    EXPECT_THAT(_events, ElementsAre("crosspromo_ad_banner_start wobblepop_banner.png"));
}

TEST_F(CrossPromoAdsTest, StoreLinksNameTheProductAndTheCreative) {
    // The product name is cut at the colon and trimmed, and each run of blanks becomes one
    // underscore, so a lone colon leaves an empty campaign ending. The creative loses its folder
    // and its last extension only: intro.final.mp4 gives intro.final.
    for (const auto& [product, file, tail] : std::vector<std::array<const char*, 3>>{
             {"Space Miner", "intro.final.mp4", "Space_Miner&adj_creative=intro.final_fullscreen"},
             {" Rocket \t Race 2 : Turbo", "clips/a.mp4", "Rocket_Race_2&adj_creative=a_fullscreen"},
             {":", "plain", "&adj_creative=plain_fullscreen"}}) {
        World::Get<Application>().MergeSettings(Json::Members{{"productName", product}});
        EXPECT_EQ(
            HouseAds::HouseAd::ConstructClickUrl({.androidClickUrl = "https://example.com/?id=1"}, file, "fullscreen"),
            std::string("https://example.com/?id=1&adj_campaign=CrossPromoAds_") + tail);
    }
}

TEST_F(CrossPromoAdsTest, AUniqueDrawEndsWhenNothingDiffers) {
    std::string current = "a";
    // With nothing but the current value to draw, the call must return it instead of drawing again
    // without end. In the second list b is the only value that differs, so the random draw has one
    // possible result.
    EXPECT_EQ(HouseAds::CrossPromoAdsExtensions::GetRandomUnique({"a", "a"}, current), "a");
    EXPECT_EQ(HouseAds::CrossPromoAdsExtensions::GetRandomUnique({"a", "b", "a"}, current), "b");
}

}
