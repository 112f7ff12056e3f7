/*
 * Runs the game with a recording ads service and checks when a level asks for interstitials and
 * the banner. `Start` clears the recorder, stores the remote text, boots, and only then spawns a
 * `LevelAds` wired to the recorder, so the text has to be in place before the boot. Times are
 * measured from that spawn, on the game clock. The tests then raise launcher events or let time
 * pass, and compare either the order of the requests or the moment of the first one.
 */
#include <map>

#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAds.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameRemote.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/LevelAds.h"
#include "GameCore/Level/TireLauncher.h"
#include "Support/PlayTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tolvane2;
using namespace Core::AnalyticsAndAdvertisement;
using namespace AnalyticsAdsConstants;

struct RecordedAds final : Object, IGameAds {
    std::vector<std::string> requests;
    // Only the first request of a name sets its time, since `try_emplace` leaves an existing entry
    // alone. The transparent comparison lets `WaitFor` search with a string view.
    std::map<std::string, double, std::less<>> firstAt;  // game seconds
    bool areEnabled = true;

    bool DisableAdsCheat() const override { return false; }
    void SetDisableAdsCheat(bool) override {}
    bool InterstitialsEnabled() const override { return areEnabled; }
    void SetInterstitialsEnabled(bool enabled) override { areEnabled = enabled; }
    void Initialize() override {}
    void ShowBanner() override { Record("banner"); }
    void SetInterstitialTimerDisplay(Ref<UI::InterstitialTimerDisplay>) override {}
    void RewardedButtonActive(std::string_view) override {}
    void ShowRewarded(std::string_view, std::function<void(bool)>) override {}
    void ShowInterstitialWithTimer(std::string_view, Action) override {}
    // The action is dropped, so whoever asks is never told that the ad has ended.
    void ShowInterstitialImmediate(std::string_view placement, Action) override { Record(placement); }

    void Record(std::string_view request) {
        requests.emplace_back(request);
        firstAt.try_emplace(std::string(request), Time::GameTime());
    }
};

class LevelAdsTest : public PlayTest {
protected:
    /// A second `LevelAds` that asks `_ads`, for a player of one launch.
    void Start(std::string_view remoteData) {
        _ads.requests.clear();
        _ads.firstAt.clear();
        SaveVeteran();
        // The ads data is JSON text held in a string of the outer document, so its quotes must be
        // escaped. Doubled braces are literal ones for `fmt`.
        StoreDocument(fmt::format(R"({{"game_config":{{"AdsData":"{}"}}}})", Json::Escape(remoteData)));
        Boot();
        Spawn<LevelAds>(R"({"LevelAds": {}})").Construct(Services().Resolve<IGameRemote>(), _ads, Launcher());
        _startedAt = Time::GameTime();
    }
    /// Game seconds from the start to the first such request.
    double WaitFor(std::string_view request) const {
        const auto found = _ads.firstAt.find(request);
        // A request that never came gives infinity, which fails every `EXPECT_NEAR` instead of
        // passing for a time.
        return found == _ads.firstAt.end() ? INFINITY : found->second - _startedAt;
    }

    RecordedAds _ads;
    double _startedAt = 0;  // game time
};

TEST_F(LevelAdsTest, NothingIsAskedForBeforeEnoughLaunchesAndTheBannerWaitsForInterstitialsToo) {
    Start(R"({"_canShowAfterLaunchesCount":2,"_delayBeforeShowBanner":1})");
    Launcher().EndScreenClosed.Raise();
    RunFor(2.5);
    EXPECT_THAT(_ads.requests, IsEmpty());

    // The recorder notes an interstitial whatever this switch says, so the chunk's ad still shows
    // up below while the banner, whose delay of 1 second is long over, is held back.
    _ads.areEnabled = false;
    Launcher().IncreaseLaunchesCount();
    Launcher().EndScreenClosed.Raise();
    RunFor(1);
    EXPECT_THAT(_ads.requests, ElementsAre("int_chunk_completed"));
    _ads.areEnabled = true;
    RunFor(3);
    EXPECT_THAT(_ads.requests, ElementsAre("int_chunk_completed", "banner"));
}

TEST_F(LevelAdsTest, TheRemoteTextCanAllowTheFirstAdAtOnceAndForbidTheBanner) {
    Start(R"({"_canShowAfterLaunchesCount":1,"_delayBeforeShowBanner":1,"_showBanner":false})");
    RunFor(2);
    EXPECT_THAT(_ads.requests, ElementsAre("int_level_loaded"));
}

TEST_F(LevelAdsTest, EveryWaitOfTheRemoteTextEndsAndTheBannerIsNotSoughtInEveryFrame) {
    struct Case {
        const char* remote;
        double levelLoadedAdAfter;  // seconds
        double bannerAfter;
    };
    // The banner's wait, which is also the pace of its tries, is a second at least; no wait is longer than an hour.
    const Case cases[] = {
        {R"("_delayBeforePlayLevelLoadedAd": -1, "_delayBeforeShowBanner": 0)", 0, 1},
        {R"("_delayBeforePlayLevelLoadedAd": 0, "_delayBeforeShowBanner": -2147483648)", 0, 1},
        {R"("_delayBeforePlayLevelLoadedAd": 2147483647, "_delayBeforeShowBanner": 3e38)", 3600, 3600},
    };
    for (const auto& [remote, levelLoadedAdAfter, bannerAfter] : cases) {
        SCOPED_TRACE(remote);
        Start(fmt::format(R"({{"_canShowAfterLaunchesCount": 1, {}}})", remote));
        Step(20 * 5, 0.05);
        // The first 5 seconds go in fine steps. An hour more in 14400 steps of 0.25 seconds brings
        // the clock to about 3605, just past the longest wait of 3600, and the tolerance of 0.3
        // covers one coarse step.
        if (bannerAfter > 5) Step(4 * 3600, 0.25);
        EXPECT_NEAR(WaitFor(INTERSTITIAL_LEVEL_LOADED), levelLoadedAdAfter, 0.3);
        EXPECT_NEAR(WaitFor("banner"), bannerAfter, 0.3);
    }

    _ads.areEnabled = false;
    Start(R"({"_canShowAfterLaunchesCount": 1, "_delayBeforeShowBanner": 0})");
    // A delay of 0 becomes a pace of one second, so the tries fall at about 1, 2 and 3 seconds.
    // Allowed at 2.6, the banner is still missing at 2.9 and has come by 3.1.
    RunFor(2.6);
    _ads.areEnabled = true;
    RunFor(0.3);
    EXPECT_THAT(_ads.requests, ElementsAre(INTERSTITIAL_LEVEL_LOADED));
    RunFor(0.2);
    EXPECT_THAT(_ads.requests, ElementsAre(INTERSTITIAL_LEVEL_LOADED, "banner"));
}

}
}
