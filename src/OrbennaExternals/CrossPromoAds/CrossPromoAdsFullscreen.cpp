/*
 * Plays one full-screen house ad at a time. A show stores its callback and starts a routine that
 * picks a video and perhaps a playable, has them copied to the cache and opens the player page.
 * From there the player's events drive it: the start freezes and mutes the game, loaded and failed
 * set flags, and the close settles the result and resets the state for the next ad.
 */
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsFullscreen.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Engine.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsData.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsExtensions.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsResourceLoader.h"
#include "OrbennaExternals/CrossPromoAds/WebViewPlayer.h"

namespace Kestrune::OrbennaExternals::CrossPromoAds {

using namespace Engine;
using namespace CrossPromoAdsConstants;

void CrossPromoAdsFullscreen::Initialize(Ref<CrossPromoAdsItemsDatabase> itemsDatabase,
                                         Ref<CrossPromoAdsConfig> config) {
    HouseAd::Initialize(itemsDatabase, config);
    _webViewPlayer->OnLoaded.Add(this, [this] { _adLoaded = true; });
    _webViewPlayer->OnFailed.Add(this, [this] { _adFailed = true; });
}

bool CrossPromoAdsFullscreen::IsRewardedAdAvailable(std::string_view) const {
    return !_isShowing && Settings().rewardedEnabled;
}

bool CrossPromoAdsFullscreen::IsInterstitialAdAvailable(std::string_view) const {
    return !_isShowing && Settings().interstitialEnabled;
}

void CrossPromoAdsFullscreen::ShowRewardedAd(std::string_view, std::function<void(bool)> callback) {
    // Stored before the routine looks at _isShowing, so callers check availability first, as the
    // manager does; a call during an ad would replace that ad's callback.
    _rewardedCallback = std::move(callback);
    ShowAdInternal(AdType::REWARDED);
}

void CrossPromoAdsFullscreen::ShowInterstitialAd(std::string_view, Action callback) {
    _interstitialCallback = std::move(callback);
    ShowAdInternal(AdType::INTERSTITIAL);
}

void CrossPromoAdsFullscreen::ShowAdInternal(std::string_view adType) {
    StartRoutine(ShowAdInternalRoutine(std::string(adType)));
}

Routine CrossPromoAdsFullscreen::ShowAdInternalRoutine(std::string adType) {
    if (_isShowing) co_return;
    _isShowing = true;
    _adType = std::move(adType);
    try {
        co_await PickAndOpen();
    } catch (...) {
        LogCurrentException();
        // The close handler also ends a show that never opened: no page has loaded, so a rewarded
        // callback gets false.
        WebViewPlayer_OnClosed();
    }
}

Routine CrossPromoAdsFullscreen::PickAndOpen() {
    const CrossPromoAdsItem& item = GetRandomItem();
    _fullscreenClickUrl = ConstructClickUrl(item, GetRandomVideo(item), AdFormat::FULLSCREEN);
    co_await CrossPromoAdsResourceLoader::LoadResource(_currentVideo, true);

    // Picked for each ad, due or not, so an item without playables throws here. While
    // playableEnabled is off, ShouldShowPlayable is not called and its count stands still.
    GetRandomPlayable(item);
    const bool hasPlayable = Settings().playableEnabled && ShouldShowPlayable();
    if (hasPlayable) {
        _playablelickUrl = ConstructClickUrl(item, _currentVideo, AdFormat::PLAYABLE);
        co_await CrossPromoAdsResourceLoader::LoadResource(_currentPlayable, true);
    }
    _webViewPlayer->Open(ConstructDestinationUrl(hasPlayable));
}

const std::string& CrossPromoAdsFullscreen::GetRandomVideo(const CrossPromoAdsItem& item) {
    return CrossPromoAdsExtensions::GetRandomUnique(item.videos, _currentVideo);
}

const std::string& CrossPromoAdsFullscreen::GetRandomPlayable(const CrossPromoAdsItem& item) {
    return CrossPromoAdsExtensions::GetRandomUnique(item.playables, _currentPlayable);
}

// With an interval of 3 the count goes 0, 1, 2, 3: three ads go without a playable, the fourth has
// one and sets the count back to 0. The turn is used up here, even if loading the file then fails.
bool CrossPromoAdsFullscreen::ShouldShowPlayable() {
    const bool isDue = _adSinceLastPlayable >= Settings().playableInterval;
    _adSinceLastPlayable = isDue ? 0 : _adSinceLastPlayable + 1;
    return isDue;
}

std::string CrossPromoAdsFullscreen::ConstructDestinationUrl(bool hasPlayable) const {
    const std::string url = fmt::format("/{}/{}?video={}&adType={}", Path::MAIN_DIRECTORY,
                                        _crossPromoAdsConfig->fullscreenWebViewPlayerUrl, _currentVideo, _adType);
    return hasPlayable ? url + "&playable=" + _currentPlayable : url;
}

void CrossPromoAdsFullscreen::WebViewPlayer_Started() {
    // A second start event must not get past this line, or it would save the frozen scale and
    // volume of 0 as the values to restore.
    if (std::exchange(_adStarted, true)) return;
    Audio& audio = World::Get<Audio>();
    _previousTimeScale = Time::TimeScale();
    _previousVolume = audio.MasterVolume();
    Time::SetTimeScale(0);
    audio.SetMasterVolume(0);
    Report(_adType, "start", _currentVideo);
}

void CrossPromoAdsFullscreen::WebViewPlayer_OnClicked(std::string_view message) {
    if (message == WebViewMessages::OPEN_STORE_FULLSCREEN) OpenStore(_adType, _currentVideo, _fullscreenClickUrl);
    if (message == WebViewMessages::OPEN_STORE_PLAYABLE)
        OpenStore(AdFormat::PLAYABLE, _currentPlayable, _playablelickUrl);
    HouseAd::WebViewPlayer_OnClicked(message);
}

// A page closed while loading gives wasSeen true, one that failed before it loaded false, and one
// that failed after it loaded true.
void CrossPromoAdsFullscreen::WebViewPlayer_OnClosed() {
    // The page can be closed while its video is still loading; it has been seen all the same.
    const bool wasSeen = _adLoaded || (_adStarted && !_adFailed);
    // Taken out of the members first, so each callback runs at most once. It runs while _isShowing
    // is still true, so an ad asked for inside it is not available, and before the time scale and
    // volume of a started ad are restored, so changes it makes to those are overwritten.
    const Action interstitialCallback = std::exchange(_interstitialCallback, {});
    const std::function<void(bool)> rewardedCallback = std::exchange(_rewardedCallback, {});
    Guarded([&] {
        if (_adType == AdType::INTERSTITIAL && interstitialCallback) interstitialCallback();
        if (_adType == AdType::REWARDED && rewardedCallback) rewardedCallback(wasSeen);
    });
    if (wasSeen) Report(_adType, "shown", _currentVideo);

    // Only a started page has saved these values. A saved scale of 0.5 comes back as 1 after a
    // normal close and as 0.5 after a failure.
    if (_adStarted) {
        // An ad that the player closed also ends a pause or slow motion.
        Time::SetTimeScale(_adFailed ? _previousTimeScale : std::max(_previousTimeScale, 1.0f));
        World::Get<Audio>().SetMasterVolume(_previousVolume);
    }
    // _currentVideo and _currentPlayable are kept, so that the next pick can differ from them.
    _isShowing = _adStarted = _adLoaded = _adFailed = false;
    _fullscreenClickUrl.clear();
    _adType.clear();
}

}
