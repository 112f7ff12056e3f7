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

struct RecordedAds final : Object, IGameAds {
    std::vector<std::string> requests;
    bool areEnabled = true;

    bool DisableAdsCheat() const override { return false; }
    void SetDisableAdsCheat(bool) override {}
    bool InterstitialsEnabled() const override { return areEnabled; }
    void SetInterstitialsEnabled(bool enabled) override { areEnabled = enabled; }
    void Initialize() override {}
    void ShowBanner() override { requests.emplace_back("banner"); }
    void SetInterstitialTimerDisplay(Ref<UI::InterstitialTimerDisplay>) override {}
    void RewardedButtonActive(std::string_view) override {}
    void ShowRewarded(std::string_view, std::function<void(bool)>) override {}
    void ShowInterstitialWithTimer(std::string_view, Action) override {}
    void ShowInterstitialImmediate(std::string_view placement, Action) override { requests.emplace_back(placement); }
};

class LevelAdsTest : public PlayTest {
protected:
    /// A second `LevelAds` that asks `_ads`, for a player of one launch.
    void Start(std::string_view remoteData) {
        SaveVeteran();
        StoreDocument(fmt::format(R"({{"game_config":{{"AdsData":"{}"}}}})", Json::Escape(remoteData)));
        Boot();
        Spawn<LevelAds>(R"({"LevelAds": {}})").Construct(Services().Resolve<IGameRemote>(), _ads, Launcher());
    }

    RecordedAds _ads;
};

TEST_F(LevelAdsTest, NothingIsAskedForBeforeEnoughLaunchesAndTheBannerWaitsForInterstitialsToo) {
    Start(R"({"_canShowAfterLaunchesCount":2,"_delayBeforeShowBanner":1})");
    Launcher().EndScreenClosed.Raise();
    RunFor(2.5);
    EXPECT_THAT(_ads.requests, IsEmpty());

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

}
}
