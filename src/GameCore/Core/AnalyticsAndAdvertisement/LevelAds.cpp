/*
 * Decides when a game scene asks for its banner and interstitials. On start the remote values are
 * applied and bounded, then two routines and a listener on the end screen are set going. The
 * interstitial requests are single tries that lapse if refused, whereas the banner routine keeps
 * trying until it may show. All of them pass the same launch count test.
 */
#include "GameCore/Core/AnalyticsAndAdvertisement/LevelAds.h"

#include "Engine/Engine.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAds.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameRemote.h"
#include "GameCore/Level/TireLauncher.h"
#include "Orbenna/SdkTimings.h"

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

using namespace Engine;
using namespace AnalyticsAdsConstants;

void LevelAds::Describe(Fields& field) {
    field("_showBanner", _showBanner);
    field("_delayBeforePlayLevelLoadedAd", _delayBeforePlayLevelLoadedAd);
    field("_delayBeforeShowBanner", _delayBeforeShowBanner);
    field("_canShowAfterLaunchesCount", _canShowAfterLaunchesCount);
}

void LevelAds::Construct(Ref<IGameRemote> gameRemote, Ref<IGameAds> gameAds, Ref<Level::TireLauncher> tireLauncher) {
    _gameRemote = gameRemote;
    _gameAds = gameAds;
    _tireLauncher = tireLauncher;
}

void LevelAds::OnStart() {
    // Must come first: the remote text may change the banner switch, the waits and the launch
    // count used below, and BoundTimings has to see the final values.
    if (_gameRemote->Loaded()) _gameRemote->OverrideObjectWithRemoteData(_gameRemote->AdsData(), *this);
    BoundTimings();
    _tireLauncher->EndScreenClosed.Add(this, [this] { TryShowInterstitial(INTERSTITIAL_CHUNK_COMPLETED); });
    StartRoutine(ShowLevelLoadedAd());
    if (_showBanner) StartRoutine(ShowBannerWhenAllowed());
}

void LevelAds::BoundTimings() {
    using namespace OrbennaSpace::SdkTimings;
    constexpr auto LONGEST = static_cast<float>(LONGEST_PACE);
    _delayBeforePlayLevelLoadedAd = BoundedWait(_delayBeforePlayLevelLoadedAd, LONGEST);
    // The banner's wait is also the pace of its tries, which must not come in every frame: a second at least.
    _delayBeforeShowBanner = Bounded(_delayBeforeShowBanner, 1.0f, LONGEST, 1.0f);
}

// The limit itself is enough: with the default of 5, the fifth launch already allows ads.
bool LevelAds::CanShowAfterLaunches() const { return _tireLauncher->LaunchesCount() >= _canShowAfterLaunchesCount; }

void LevelAds::TryShowInterstitial(std::string_view placement) {
    if (CanShowAfterLaunches()) _gameAds->ShowInterstitialImmediate(placement);
}

Routine LevelAds::ShowLevelLoadedAd() {
    // The launch count is tested after the wait, so a launch made in the meantime still counts.
    co_await Seconds(_delayBeforePlayLevelLoadedAd);
    TryShowInterstitial(INTERSTITIAL_LEVEL_LOADED);
}

Routine LevelAds::ShowBannerWhenAllowed() {
    // The wait comes before the first test, so the banner never shows right at the start. With the
    // default 30 seconds, tries fall at about 30, 60 and 90; a condition met at 70 takes effect at
    // 90.
    do {
        co_await Seconds(_delayBeforeShowBanner);
    } while (!CanShowAfterLaunches() || !_gameAds->InterstitialsEnabled());
    _gameAds->ShowBanner();
}

}
