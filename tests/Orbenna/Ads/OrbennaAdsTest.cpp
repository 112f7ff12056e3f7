/*
 * Runs the ad layer against a test network and fake house ads, from the remote document to the
 * events it reports. Start builds a fresh run, the helpers show and close ads, and results collect
 * in the fixture, where they outlast a restart within one test. Two kinds of time matter: Settle
 * lets pending work finish without moving the clock, while Pass moves it. Expectations on events
 * are exact in order and often in spelling, since the strings go out as they stand.
 */
#include "Engine/UI/Button.h"
#include "Orbenna/Ads/AdReports.h"
#include "Orbenna/Ads/HouseAds.h"
#include "Orbenna/OrbennaRemoteConfig.h"
#include "Platform/Desktop/Journal.h"
#include "Platform/Desktop/TestAds/TestAdNetwork.h"
#include "Platform/Desktop/TestAds/TestAdPlugins.h"
#include "Platform/Desktop/TestAds/TestAdView.h"
#include "Support/Pointer.h"
#include "Support/SdkTest.h"

using namespace Engine;
using namespace OrbennaSpace;
using namespace Platform;
using enum AdFormat;

namespace {

// Stands in for the house ads. Showing an ad stores its closing callback in `close`, and the ad
// counts as open until the test calls it.
struct FakeHouseAds final : Object, IHouseAds {
    bool isTestMode = false;
    bool isAvailable = false;
    bool hasBanner = false;
    Action close;

    bool IsTestMode() const override { return isTestMode; }
    bool IsInterstitialAdAvailable(std::string_view) const override { return isAvailable; }
    void ShowInterstitialAd(std::string_view, Action closed) override { close = closed; }
    bool IsRewardedAdAvailable(std::string_view) const override { return isAvailable; }
    void ShowRewardedAd(std::string_view, std::function<void(bool)> closed) override {
        // Closing a rewarded house ad this way reports it as watched.
        close = [closed] { closed(true); };
    }
    void ShowBanner() override { hasBanner = true; }
    void HideBanner() override { hasBanner = false; }
};

class OrbennaAdsTest : public Testing::SdkTest {
protected:
    /// Starts a run with three ad units that fill, and `changes` laid over that document. No game time passes.
    void Start(std::string_view changes = "{}", const Action& prepare = [] {}) {
        Restart();
        // Provided after Restart and before Init, so the SDK of the new run meets this instance.
        _house = World::Provide<IHouseAds>(std::make_unique<FakeHouseAds>());
        // The test network fills just these three units and bids on just this slot; another id
        // gets no ad or no bid.
        Configure(R"({"desktop": {"testAds": {"adUnits": ["i", "r", "b"], "bidSlots": ["slot"]}}})");
        Json document =
            Json::Parse(R"({"ad_internals": {"interstitial_id": "i", "rewarded_id": "r", "banner_id": "b"}})");
        // Merging keeps the ids that `changes` doesn't mention, so a test can blank one unit and
        // leave the others working.
        document.Merge(Json::Parse(changes));
        StoreDocument(document.ToString());
        // Runs with the document stored but the SDK not yet started, the last moment to arrange
        // failures for the very first loads.
        prepare();
        Orbenna::Init();
        Settle();
    }
    // Ten frames of zero length: callbacks and loads get their turns while the distances between
    // ads stay where they are.
    void Settle() { Step(10, 0); }
    // Quarter-second frames, so 1 second is 4 frames and timers are met in small steps.
    void Pass(double seconds) { Step(RoundToInt(seconds * 4), 0.25); }

    void Close(AdFormat format) {
        // The view has to exist before it can be closed, and a Show may need a few frames to bring
        // it up.
        Settle();
        AdNetwork().View(format)->Close();
        Settle();
    }
    void ShowRewarded(std::string_view placement = "rew") {
        Orbenna::ShowRewarded(placement, [this](bool isRewarded) { _results.push_back(isRewarded); });
    }
    bool ShowInterstitial(std::string_view placement = "int") {
        return Orbenna::ShowInterstitial(placement, [this] { ++_closedCount; });
    }
    /// Waits for the next interstitial, shows and closes it, and returns the seconds waited.
    int WaitForInterstitial() {
        int seconds = 0;
        // The limit of 4000 lies above the longest wait of 3600, so a missing ad ends in a failed
        // expectation and not in an endless loop.
        for (; !Orbenna::InterstitialAvailable("int") && seconds < 4000; ++seconds) Pass(1);
        EXPECT_TRUE(ShowInterstitial());
        Close(Interstitial);
        return seconds;
    }

    Ref<FakeHouseAds> _house;
    std::vector<bool> _results;
    int _closedCount = 0;
};

TEST_F(OrbennaAdsTest, InterstitialsKeepTheirDistances) {
    const struct {
        const char* config;
        std::vector<int> waits;
    } runs[] = {
        {R"({"after_first_start": 60})", {60, 35}},
        {R"({"after_first_start": 60})", {30, 35}},  // no longer a new install
        {R"({"after_start": 5, "after_rewarded": 20, "between_interstitial": 3})", {5, 15, 3}},
        {R"({"between_interstitial_array": [60, 45]})", {30, 60, 45, 35, 35}},
        // Less than nothing is no wait, and a wait never lasts more than an hour.
        {R"({"after_start": 2147483647, "between_interstitial": -5, "after_rewarded": -2147483648})", {3600, 0, 0}},
        {R"({"after_start": 0, "between_interstitial_array": [2147483647, -1], "after_rewarded": 2147483647})",
         {0, 3600, 0, 35}},
    };
    // Stored preferences carry over from one run to the next, which is why the same config gives
    // 60 at first and 30 in the second run. In the third run the middle wait is 15: the 20 seconds
    // of after_rewarded, counted from the start, have 15 left when the first ad closes after 5,
    // and that outlasts the distance of 3. Once the array [60, 45] is used up, the default of 35
    // takes over.
    for (const auto& [config, waits] : runs) {
        Start(fmt::format(R"({{"ad_config": {}}})", config));
        for (const int wait : waits) EXPECT_EQ(WaitForInterstitial(), wait) << config;
    }
}

TEST_F(OrbennaAdsTest, ARewardedAdEndsTheStartPhaseAndPutsOffInterstitials) {
    Start();
    // Still inside the start phase, which would have 20 of its 30 seconds to go. The rewarded ad
    // replaces that remainder with its own distance of 45.
    Pass(10);
    ShowRewarded();
    Close(Rewarded);
    EXPECT_EQ(Stored().GetInt("firstInstallation"), 1);
    EXPECT_EQ(WaitForInterstitial(), 45);
}

TEST_F(OrbennaAdsTest, FailedLoadsAreRetriedAfterGrowingRealTimeDelays) {
    std::vector<int> fetchTimes;
    Start("{}", [&] {
        // With game time standing still, retries that waited for it would not come at all.
        Time::SetTimeScale(0);
        AdNetwork().FailNextLoads(Interstitial, 9);
        // Hooked up before Init so that the fetch at second 0 is caught as well.
        World::Get<Desktop::Journal>().Written.Add(this, [&](const Json& entry) {
            if (entry["event"].AsText() == "int_fetch") fetchTimes.push_back(RoundToInt(Time::RealTime()));
        });
    });
    Pass(300);
    // The gaps grow by five seconds, 5, 10, 15 and so on up to 35, and then stay there. Nine
    // failures make the tenth fetch, at 210, the one that loads; nothing more is fetched in the
    // remaining 90 seconds.
    EXPECT_THAT(fetchTimes, ElementsAre(0, 5, 15, 30, 50, 75, 105, 140, 175, 210));
    EXPECT_THAT(Contexts("int_loaded"), SizeIs(1));
}

TEST_F(OrbennaAdsTest, ARewardedAdFreezesTheGameAndPaysOnlyWhenWatched) {
    Start();
    Time::SetTimeScale(0.5f);
    ShowRewarded("Rewarded_coins");
    // Four seconds are enough for the ad to count as watched; the one closed at once further down
    // pays nothing.
    Pass(4);
    // The freeze shows in DeltaTime alone. TimeScale keeps answering 0.5, and code that saves and
    // restores it during the ad gets the right value back.
    EXPECT_EQ(Time::DeltaTime(), 0);
    EXPECT_EQ(Time::TimeScale(), 0.5f) << "a window that opens now must save the game's own scale";
    EXPECT_THAT(_results, IsEmpty());
    for (const char* button : {"Link", "Close"})
        ASSERT_TRUE(Testing::Click(*FindObject(button)->GetComponent<Button>()));
    Pass(1);
    // A frame of 0.25 s at scale 0.5 gives 0.125, so the game runs on at its former speed.
    EXPECT_EQ(Time::DeltaTime(), 0.125f);
    // The reward is reported before the close, and closing fetches the next ad straight away.
    EXPECT_THAT(EventNames("rew_"), ElementsAre("rew_fetch", "rew_loaded", "rew_start", "rew_paid", "rew_shown",
                                                "rew_clicked", "rew_closed", "rew_fetch", "rew_loaded"));
    EXPECT_EQ(Calls("TrackAdRevenue").at(0)["impressions"].AsInteger(), 1);
    EXPECT_THAT(Calls("firebaseAdRevenue"), SizeIs(1));

    ShowRewarded();
    Close(Rewarded);
    // An ad that can't be displayed still has to call back, with false, or the caller would wait
    // for good.
    AdNetwork().FailNextDisplay(Rewarded);
    ShowRewarded();
    Settle();
    EXPECT_THAT(_results, ElementsAre(true, false, false));
    EXPECT_TRUE(Orbenna::RewardedAvailable("rew"));
}

TEST_F(OrbennaAdsTest, HouseAdsPlayWhenTheNetworkHasNothingOrInTestMode) {
    for (const bool isTestMode : {false, true}) {
        // In test mode the network's units could fill and the house ads go first all the same. In
        // the other round "x" is a unit the network doesn't know, and there is no rewarded unit.
        Start(
            isTestMode
                ? R"({"ad_config": {"after_start": 0}})"
                : R"({"ad_config": {"after_start": 0}, "ad_internals": {"interstitial_id": "x", "rewarded_id": ""}})");
        _house->isAvailable = true;
        _house->isTestMode = isTestMode;
        Orbenna::ShowBanner();

        EXPECT_TRUE(ShowInterstitial());
        EXPECT_FALSE(_house->hasBanner);
        // Empties `close` before calling it, so the later call can't run the interstitial's
        // callback a second time.
        std::exchange(_house->close, {})();
        EXPECT_TRUE(_house->hasBanner);
        // The house ad starts the distance between interstitials just as a network ad does.
        EXPECT_FALSE(Orbenna::InterstitialAvailable("int"));
        ShowRewarded();
        _house->close();
        Settle();
        // Outside test mode the network's banner has loaded by now and takes the place of the
        // house banner.
        EXPECT_EQ(_house->hasBanner, isTestMode);
    }
    EXPECT_EQ(_closedCount, 2);
    EXPECT_THAT(_results, ElementsAre(true, true));
    EXPECT_THAT(EventNames(), AllOf(Not(Contains("int_start")), Not(Contains("rew_start"))));
    // A rewarded house ad doesn't end the start phase, whereas the network's stores 1 here.
    EXPECT_EQ(Stored().GetInt("firstInstallation"), 0);
}

TEST_F(OrbennaAdsTest, RefusalsCallBackExceptWhenInterstitialsAreDisabled) {
    // Refused because the SDK hasn't started, yet the callback runs; this is the first of the two
    // closings counted below.
    EXPECT_FALSE(ShowInterstitial());
    Start(R"({"ad_config": {"after_start": 0}, "ads_placements": [{"placement": "a", "status": "off"},
              {"placement": "b", "status": "On"}, {"placement": "c", "status": "on"}]})");
    // Status and placement are compared with their case: "On" doesn't switch b on, and "A" isn't
    // the listed "a", so it counts as unlisted and is allowed.
    for (const auto& [placement, isAllowed] : {std::pair{"a", false}, {"b", false}, {"c", true}, {"A", true}}) {
        EXPECT_EQ(Orbenna::InterstitialAvailable(placement), isAllowed) << placement;
        Orbenna::RewardedButtonActive(placement);
    }
    EXPECT_THAT(Contexts("rew_nofill"), ElementsAre("a", "b"));
    EXPECT_THAT(Contexts("rew_pre"), ElementsAre("c", "A"));
    EXPECT_FALSE(ShowInterstitial("a"));
    EXPECT_EQ(_closedCount, 2);

    // Disabled interstitials are the exception: the call returns false and the callback stays out,
    // so the count remains 2.
    OrbennaRemoteConfig::Get().adsConfig.disabel_interstitial = true;
    EXPECT_FALSE(ShowInterstitial("c"));
    EXPECT_EQ(_closedCount, 2);
}

TEST_F(OrbennaAdsTest, BidsAreAttachedAndBlockedAdsReplaced) {
    Start(R"({"internals": {"appharbr_enabled": true}, "ad_internals": {"appharbr_rewarded_watch": true,
              "amazon_app_id": "app", "amazon_interstital_id": "slot", "amazon_rewarded_id": "none",
              "amazon_banner_id": "slot"}})");
    // "none" is not among the bid slots, so the rewarded request ends in an error, which is
    // attached to the ad request in place of a bid.
    EXPECT_THAT(EventNames("amazon_"),
                ElementsAre("amazon_init", "amazon_int_loaded", "amazon_rew_error", "amazon_banner_loaded"));
    EXPECT_EQ(AdNetwork().ExtraParameters(Interstitial).at("amazon_ad_response"), "slot 320x480");
    EXPECT_EQ(AdNetwork().ExtraParameters(Banner).at("amazon_ad_response"), "slot 320x50");
    EXPECT_TRUE(AdNetwork().ExtraParameters(Rewarded).contains("amazon_ad_error"));

    auto& quality = dynamic_cast<Desktop::TestAdQuality&>(World::Get<IAdQuality>());
    // A blocked ad counts as unavailable at once; the replacement arrives within the frames of
    // Settle.
    quality.Block(Rewarded);
    EXPECT_FALSE(Orbenna::RewardedAvailable("rew"));
    Settle();
    EXPECT_TRUE(Orbenna::RewardedAvailable("rew"));
    quality.AdBlocked.Raise(Interstitial);
    Settle();
    EXPECT_THAT(Contexts("int_loaded"), SizeIs(2));
    // Two rewarded analyses, for the blocked ad and its replacement. Interstitials aren't watched
    // in this document, so the raised block is reported without an analysis.
    EXPECT_THAT(EventNames("appharbr_"),
                ElementsAre("appharbr_init", "appharbr_rew_analyzed", "appharbr_rew_analyzed", "appharbr_int_blocked"));
}

TEST_F(OrbennaAdsTest, TheHouseBannerCoversForTheNetworks) {
    Start("{}", [] {
        AdNetwork().FailNextLoads(Banner, 1);
        // Calls made before Init are remembered, and the later one wins: the banner is wanted.
        Orbenna::HideBanner();
        Orbenna::ShowBanner();
    });
    const auto expectNetworkBanner = [this](bool isNetworks) {
        EXPECT_EQ(static_cast<bool>(AdNetwork().View(Banner)), isNetworks);
        EXPECT_EQ(_house->hasBanner, !isNetworks);
    };
    expectNetworkBanner(false);
    Pass(31);
    expectNetworkBanner(true);

    // The prepared failure waits for the next load. That the network's banner is still up after 60
    // seconds shows that no load took place while the refresh was stopped.
    AdNetwork().FailNextLoads(Banner, 1);
    Orbenna::StopBannerAutoRefresh();
    Pass(60);
    expectNetworkBanner(true);
    // Restarting the refresh loads immediately, without time passing, and so runs into that
    // failure.
    Orbenna::StartBannerAutoRefresh();
    Settle();
    expectNetworkBanner(false);

    Orbenna::HideBanner();
    EXPECT_FALSE(_house->hasBanner);
    EXPECT_THAT(EventNames("banner_"), ElementsAre("banner_start", "banner_init", "banner_not_loaded", "banner_shown",
                                                   "banner_paid", "banner_not_loaded", "banner_hide"));
}

TEST_F(OrbennaAdsTest, TheBannerCanBeSwitchedOffRemotely) {
    Start(R"({"internals": {"use_banner_version_settings": true}, "ad_internals": {"banner_enabled": false}})",
          Orbenna::ShowBanner);
    // A second switch in another section has the same effect. The event list below covers both
    // runs.
    Start(R"({"ad_config": {"disabel_banner": true}})", Orbenna::ShowBanner);
    EXPECT_FALSE(_house->hasBanner);
    EXPECT_FALSE(AdNetwork().View(Banner));
    EXPECT_THAT(EventNames("banner_"), ElementsAre("banner_disabled", "banner_init"));
}

TEST_F(OrbennaAdsTest, ContextsKeepTheirWireFormat) {
    Start(R"({"ad_internals": {"interstitial_id": "", "rewarded_id": ""}})");
    const Waterfall waterfall{"W",
                              12,
                              {{"A", AdLoadState::FailedToLoad, 5, AdError{AdErrorCode::NoFill, "say \"no\""}},
                               {"B", AdLoadState::AdLoaded, 7}}};
    const AdInfo ad{"unit", "INTER", "B", "np", "cr", "pl", 0.0023, waterfall};
    const AdErrorInfo error{.text = "a\nb", .waterfall = waterfall};
    // Builds the part the contexts share. The uneven spaces belong to the format, since whole
    // strings are compared.
    const auto members = [](std::string_view key) {
        // The revenue of 0.0023 appears as "230", that is multiplied by 100,000 and written as a
        // string.
        return fmt::format(R"("network": "B", "ad_unit_identifier": "unit" , "network_placement":"np", )"
                           R"("creative_identifier":"cr", "{}": "pl", "revenue_cpm": "230"}})",
                           key);
    };
    AdEvents& banner = AdNetwork().Events(Banner);
    banner.Clicked.Raise(ad);
    banner.LoadFailed.Raise(error);

    EXPECT_EQ(AdReports::LoadedContext(ad),
              R"({"waterfall_info_name": "W", "waterfall_info_latency": "12", )" + members("ad_info_placement"));
    EXPECT_EQ(AdReports::ShownContext(ad, "here"), R"({"placement": "here", )" + members("ad_info_placement"));
    // Inside a raw literal \n is a backslash and an n, so this expects the line break of the error
    // text in escaped form.
    EXPECT_EQ(AdReports::FailureContext(Rewarded, error),
              R"({"error_info": "a\nb", "waterfall_info_name": "W", "waterfall_info_latency": "12" })");
    EXPECT_THAT(Contexts("banner_clicked"), ElementsAre(R"({ "placement": "banner", )" + members("placement")));
    // Here the latency is a bare number, while FailureContext writes it in quotes.
    EXPECT_THAT(Contexts("banner_not_loaded"),
                ElementsAre(R"({"error_info":"a\nb","waterfall_info_name":"W","waterfall_info_latency":12})"));
    // B loaded and has no error, yet its error members are present as empty strings.
    EXPECT_THAT(Contexts("waterfall_info_banner_not_loaded"),
                ElementsAre(R"([{"network_name":"A","ad_load_state":"FailedToLoad", "latency":"5", )"
                            R"("error_code":"NoFill", "error_message":"say \"no\""},{"network_name":"B",)"
                            R"("ad_load_state":"AdLoaded", "latency":"7", "error_code":"", "error_message":""}])"));
    EXPECT_THAT(Contexts("networks_info"),
                ElementsAre(R"([{"network": "Test Network", "AdapterVersion": "1.0.0.0", "SdkVersion": "1.0.0"}])"));
}

}
