/*
 * Drives app-open ads through a test ad network, a stored settings document and simulated frames,
 * then checks which views are up and which events were recorded. Prepare stores the settings and
 * initialises the ads, Start also brings up the SDK, and Close and LeaveAndReturn act as the
 * player. Settings have to be stored before the ads are initialised, because that is when the
 * tests expect them to count. Tests that need a late SDK or a house ad already on screen call
 * Prepare and StartSdk separately.
 */
#include "Engine/Core/Application.h"
#include "OrbennaExternals/AppOpenAds/AppOpenAds.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAds.h"
#include "Platform/Desktop/TestAds/TestAdNetwork.h"
#include "Platform/Desktop/TestAds/TestAdView.h"
#include "Platform/WebView/ScriptedWebView.h"
#include "Support/SdkTest.h"

namespace {

using namespace Engine;
using namespace Platform;
using enum AdFormat;
using Kestrune::OrbennaExternals::AppOpenAds::AppOpenAds;
using Kestrune::OrbennaExternals::CrossPromoAds::CrossPromoAds;
using OrbennaSpace::Orbenna;

class AppOpenAdsTest : public Testing::SdkTest {
protected:
    // The changes are merged over a working record, so a test names just the keys it cares about.
    // The record goes into the document as JSON text held in a string, hence the ToString before
    // it is set.
    void Prepare(std::string_view changes = "{}") {
        Configure(R"({"desktop": {"testAds": {"adUnits": ["open", "quo\"ted", "i"]}}})");
        Json record =
            Json::Parse(R"({"enabled": true, "adUnitId": "open", "onPauseEnabled": true, "onPauseDelay": 60})");
        record.Merge(Json::Parse(changes));
        Json document = Json::Parse(R"({"ad_internals": {"interstitial_id": "i"}, "ad_config": {"after_start": 0}})");
        document.Set("game_config", Json::Members()).Set("AppOpenAdsData", record.ToString());
        StoreDocument(document.ToString());
        AppOpenAds::Initialize();
    }
    void Start(std::string_view changes = "{}") {
        Prepare(changes);
        StartSdk();
        Step(10);
    }
    // An ad of this format must be up after three frames, as its view is used directly. The five
    // frames afterwards leave room for the closing events and the next fetch.
    void Close(AdFormat format) {
        Step(3);
        AdNetwork().View(format)->Close();
        Step(5);
    }
    /// Whether it shows an ad, which is then closed.
    bool LeaveAndReturn() {
        // No frame runs between leaving, returning and looking, so an ad counts only if the return
        // itself puts it up.
        World::Get<Application>().SetPaused(true);
        World::Get<Application>().SetPaused(false);
        if (!AdNetwork().View(AppOpen)) return false;
        Close(AppOpen);
        return true;
    }
};

TEST_F(AppOpenAdsTest, ShowsAtTheStartAndReportsEachStepInTheBackEndsFormat) {
    Start();
    Close(AppOpen);
    EXPECT_THAT(EventNames("appopen"),
                ElementsAre("appopen_fetch", "appopen_loaded", "appopen_start", "appopen_shown", "appopen_paid",
                            "appopen_closed", "appopen_fetch", "appopen_loaded"));
    // The texts are compared character by character, so the leading spaces, the space before a
    // comma and the numbers in quotes are part of the expected format.
    const std::string ad = R"("network": "Test Network", "ad_unit_identifier": " open" , )"
                           R"("network_placement":"test_placement", "creative_identifier":"test_creative", )"
                           R"("placement": "", "revenue_cpm": "300"})";
    EXPECT_THAT(Contexts("appopen_loaded"),
                Each(R"({"waterfall_info_name": " Test Waterfall", "waterfall_info_latency": "16", )" + ad));
    EXPECT_THAT(Contexts("appopen_paid"), ElementsAre(R"({"placement": " app_start", )" + ad));
    EXPECT_EQ(Contexts("appopen_closed"), Contexts("appopen_paid"));
    EXPECT_THAT(Contexts("waterfall_info_appopen_loaded"), SizeIs(2));
    EXPECT_THAT(_data.Read("events.jsonl").value(), HasSubstr("applovin_max_sdk"));
}

TEST_F(AppOpenAdsTest, EscapesWhatItInserts) {
    Start(R"({"adUnitId": "quo\"ted"})");
    EXPECT_EQ(Json::Parse(Contexts("appopen_paid").at(0))["ad_unit_identifier"].AsText(), " quo\"ted");
}

TEST_F(AppOpenAdsTest, BacksOffAfterFailuresAndNeverShowsALateStartAd) {
    std::vector<int> waits;
    double lastAnswer = 0;
    const auto note = [&] {
        // The exchange yields the time of the previous answer while storing this one, so each
        // entry is the gap between two answers, the first one counted from zero.
        waits.push_back(RoundToInt(Time::RealTime() - std::exchange(lastAnswer, Time::RealTime())));
    };
    AdNetwork().Events(AppOpen).LoadFailed.Add(this, note);
    AdNetwork().Events(AppOpen).Loaded.Add(this, note);
    AdNetwork().FailNextLoads(AppOpen, 7);
    Start();
    Step(2000, 0.1);
    // Seven failures and one success give eight answers. The wait doubles from 2 and stops growing
    // at 64, which adds up to 190 seconds and fits in the 200 seconds stepped above.
    EXPECT_THAT(waits, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));
    EXPECT_THAT(Contexts("appopen_not_loaded"),
                Each(R"({"error_info": "The load was made to fail", "waterfall_info_name": " Test Waterfall", )"
                     R"("waterfall_info_latency": "16" })"));
    EXPECT_THAT(Contexts("appopen_start"), IsEmpty());
    EXPECT_TRUE(AppOpenAds::AppOpenAdShownOrSkipped());

    AdNetwork().FailNextLoads(AppOpen, 1);
    // Showing the loaded ad triggers a new load, which fails once. Its retry comes after 2 seconds
    // and not 64, so the success in between has reset the back-off.
    EXPECT_TRUE(LeaveAndReturn());
    RunFor(3);
    EXPECT_EQ(waits.back(), 2);
}

TEST_F(AppOpenAdsTest, ALateSdkCostsOnlyTheStartAdAndReturnsKeepTheirDistance) {
    Prepare();
    RunFor(3.5);
    StartSdk();
    Step(10);
    EXPECT_FALSE(AdNetwork().View(AppOpen));
    // Each round adds 31 seconds against a delay of 60: the second return comes too early at about
    // 31, the third is late enough at about 62. It would fail if the refused return had restarted
    // the delay.
    for (const bool shows : {true, false, true}) {
        EXPECT_EQ(LeaveAndReturn(), shows);
        Step(124, 0.25);
    }
    EXPECT_THAT(Contexts("appopen_start"), ElementsAre("app_pause", "app_pause"));
}

TEST_F(AppOpenAdsTest, StaysOutOfAnInterstitialAndFollowsIt) {
    Start(R"({"afterInterstitial": true})");
    Close(AppOpen);
    RunFor(1);
    ASSERT_TRUE(Orbenna::ShowInterstitial("test"));
    Step(3);
    EXPECT_FALSE(LeaveAndReturn());
    Close(Interstitial);
    // The ad that follows an interstitial does not wait for the 60-second return delay.
    EXPECT_TRUE(AdNetwork().View(AppOpen));
    EXPECT_THAT(Contexts("appopen_start"), ElementsAre("app_start", "after_interstitial"));
}

TEST_F(AppOpenAdsTest, NeverCoversAHouseAdThatThePlayerLeftForItsStore) {
    Start();
    Close(AppOpen);
    CrossPromoAds::Initialize();
    ASSERT_TRUE(RunUntil(Kestrune::OrbennaExternals::CrossPromoAds::CrossPromoAdsManager::Initialized));
    const auto page = [] { return dynamic_cast<ScriptedWebViewFactory&>(World::Get<IWebViewFactory>()).Newest(); };
    for (const bool isRewarded : {true, false}) {
        isRewarded ? CrossPromoAds::ShowRewardedAd("test", [](bool) {})
                   : void(CrossPromoAds::ShowInterstitialAd("test"));
        Step(5);
        page()->SendMessage("form?msg=open_store_fullscreen");
        RunFor(2);  // the player has left for the store and is back, with the house ad still on screen
        EXPECT_FALSE(AdNetwork().View(AppOpen)) << isRewarded;
        page()->SendMessage("form?msg=exit");
        Step(5);
    }
    // One store visit per house ad proves that the messages reached the pages, so the missing
    // app-open ads above are not due to a click that did nothing.
    EXPECT_THAT(Calls("OpenURL"), SizeIs(2));
    EXPECT_TRUE(LeaveAndReturn()) << "the returns that showed nothing have not started the cool-down";
    EXPECT_THAT(Contexts("appopen_start"), ElementsAre("app_start", "app_pause"));
}

TEST_F(AppOpenAdsTest, NeverCoversAHouseAdAtTheStartOrAfterAnInterstitial) {
    const auto page = [] { return dynamic_cast<ScriptedWebViewFactory&>(World::Get<IWebViewFactory>()).Newest(); };
    CrossPromoAds::Initialize();
    RunFor(5.5);  // without the SDK, the house ads start by themselves
    CrossPromoAds::ShowRewardedAd("test", [](bool) {});
    Step(5);
    Prepare(R"({"afterInterstitial": true})");
    StartSdk();
    RunFor(5);
    // An ad is loaded and ready, so the house ad is what keeps it off the screen.
    EXPECT_THAT(Contexts("appopen_loaded"), SizeIs(1));
    EXPECT_FALSE(AdNetwork().View(AppOpen)) << "at the start";
    page()->SendMessage("form?msg=exit");
    Step(5);

    ASSERT_TRUE(Orbenna::ShowInterstitial("test"));
    Step(3);
    ASSERT_TRUE(CrossPromoAds::ShowInterstitialAd("test"));
    Close(Interstitial);
    EXPECT_FALSE(AdNetwork().View(AppOpen)) << "after the interstitial";
    page()->SendMessage("form?msg=exit");
    Step(5);
    EXPECT_THAT(Contexts("appopen_start"), IsEmpty());
    EXPECT_TRUE(LeaveAndReturn());
}

TEST_F(AppOpenAdsTest, AReturnDelayOfAnySizeEndsWithinAnHour) {
    Start(R"({"onPauseDelay": 2147483647})");
    Close(AppOpen);
    // The waits add up to 3590 seconds at the second return and 3610 at the third, on either side
    // of a cap of 3600. The ad at the start does not count towards the delay, or the first return
    // would show nothing.
    for (const auto& [gameSeconds, shows] : {std::pair{0, true}, {3590, false}, {20, true}}) {
        Step(gameSeconds * 4, 0.25);
        EXPECT_EQ(LeaveAndReturn(), shows) << gameSeconds;
    }
}

TEST_F(AppOpenAdsTest, DoesNothingWhenItIsOff) {
    Start(R"({"enabled": false})");
    EXPECT_FALSE(LeaveAndReturn());
    EXPECT_THAT(EventNames("appopen"), IsEmpty());
}

}
