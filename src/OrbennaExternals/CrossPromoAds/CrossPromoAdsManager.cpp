/*
 * Brings the house ads up and stands between callers and the two ad objects. The component's start
 * routine waits for the SDK, reads the remote settings, copies the player pages to the cache, then
 * hands the item database and the config to the banner and the full-screen ads. The static show,
 * hide and query calls find the one instance through the World and pass the call on once that
 * routine has finished.
 */
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsManager.h"

#include "Engine/Engine.h"
#include "Orbenna/OrbennaManager.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsBanner.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsData.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsFullscreen.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsResourceLoader.h"
#include "OrbennaExternals/ExternalModule.h"
#include "Platform/Device.h"

namespace Kestrune::OrbennaExternals::CrossPromoAds {

using namespace Engine;
using OrbennaSpace::OrbennaManager;

namespace {

constexpr int SDK_WAIT_ATTEMPTS = 5;

struct ModuleState final : Object {
    Ref<CrossPromoAdsManager> _instance;
};

Ref<CrossPromoAdsManager>& Instance() { return World::Get<ModuleState>()._instance; }

/// Looks once a real second.
Routine WaitForCondition(std::function<bool()> condition, int attempts) {
    // With five attempts it looks at 0, 1, 2, 3 and 4 s and gives up at 5 s. It returns the same
    // way in both cases, so the caller must cope with a condition that never came true.
    for (int attempt = 0; attempt < attempts && !condition(); ++attempt) co_await RealSeconds(1);
}

}

bool InternetConnectionChecker::HasConnection() { return World::Get<Platform::IDevice>().IsNetworkReachable(); }

void CrossPromoAdsManager::Init() {
    Instance() = CreateModuleObject("CrossPromoAdsManager").GetComponent<CrossPromoAdsManager>();
}

// Also works before Init, when the reference is null. The show, hide and availability calls rely
// on this test before they use the instance.
bool CrossPromoAdsManager::Initialized() { return Instance() && Instance()->_isInitialized; }

// Until InitRoutine has stored the remote record, these are the values that came with the config.
const CrossPromoAdsData& CrossPromoAdsManager::RemoteData() { return Instance()->_crossPromoAdsConfig->remoteData; }

void CrossPromoAdsManager::Describe(Fields& field) {
    field("_crossPromoAdsItemsDatabase", _crossPromoAdsItemsDatabase);
    field("_crossPromoAdsConfig", _crossPromoAdsConfig);
    field("_crossPromoAdsBanner", _crossPromoAdsBanner);
    field("_crossPromoAdsFullscreen", _crossPromoAdsFullscreen);
}

Routine CrossPromoAdsManager::InitRoutine() {
    co_await WaitForCondition(OrbennaManager::initialized, SDK_WAIT_ATTEMPTS);
    const std::string& remoteText = OrbennaManager::remoteConfig().CrossPromoAdsData;
    // A text that yields no record gives the defaults of CrossPromoAdsData, not the config's own
    // remoteData; enabled is true there, so the ads still start.
    CrossPromoAdsData record = ReadRemoteRecord<CrossPromoAdsData>(remoteText).value_or(CrossPromoAdsData());
    // Leaves _isInitialized false, which keeps the house ads off.
    if (!record.enabled) co_return;
    record.BoundTimings();

    // Both ads read their settings through this shared config, so the record must be in it, with
    // its timings bounded, before they can show.
    _crossPromoAdsConfig->remoteData = record;
    co_await DownloadAdditionResources();
    _crossPromoAdsBanner->Initialize(_crossPromoAdsItemsDatabase, _crossPromoAdsConfig);
    _crossPromoAdsFullscreen->Initialize(_crossPromoAdsItemsDatabase, _crossPromoAdsConfig);
    // Set last: an ad asked for earlier would find no config in HouseAd, and perhaps no player
    // page in the cache.
    _isInitialized = true;
}

Routine CrossPromoAdsManager::DownloadAdditionResources() {
    // A copy, so that adding the two pages does not lengthen the config's own list. The files are
    // loaded without the cache, so changed pages replace the ones copied at an earlier start.
    std::vector<std::string> names = _crossPromoAdsConfig->additionalResources;
    names.push_back(_crossPromoAdsConfig->fullscreenWebViewPlayerUrl);
    names.push_back(_crossPromoAdsConfig->bannerWebViewPlayerUrl);
    for (const std::string& name : names) {
        try {
            co_await CrossPromoAdsResourceLoader::LoadResource(name, false);
        } catch (...) {
            LogCurrentException();  // only the ads that need this file will fail
        }
    }
}

bool CrossPromoAdsManager::IsRewardedAdAvailable(std::string_view placement) {
    // Initialized comes first because the next test uses the instance. Rewarded ads also need a
    // network; interstitials are offered without one.
    return Initialized() && Instance()->IsRewardedAdAvailableInternal(placement) &&
           InternetConnectionChecker::HasConnection();
}

void CrossPromoAdsManager::ShowRewardedAd(std::string_view placement, std::function<void(bool)> callback) {
    if (IsRewardedAdAvailable(placement)) Instance()->ShowRewardedAdInternal(placement, std::move(callback));
}

bool CrossPromoAdsManager::IsInterstitialAdAvailable(std::string_view placement) {
    return Initialized() && Instance()->IsInterstitialAdAvailableInternal(placement);
}

bool CrossPromoAdsManager::ShowInterstitialAd(std::string_view placement, Action callback) {
    if (!IsInterstitialAdAvailable(placement)) return false;
    // The result tells that the show was accepted, not that a page opened. If picking or loading
    // throws, the callback still comes.
    Instance()->ShowInterstitialAdInternal(placement, std::move(callback));
    return true;
}

bool CrossPromoAdsManager::IsFullscreenAdShowing() {
    return Initialized() && Instance()->_crossPromoAdsFullscreen->IsShowing();
}

void CrossPromoAdsManager::ShowBanner() {
    if (Initialized()) Instance()->ShowBannerAdInternal();
}

void CrossPromoAdsManager::HideBanner() {
    if (Initialized()) Instance()->HideBannerAdInternal();
}

bool CrossPromoAdsManager::IsRewardedAdAvailableInternal(std::string_view placement) const {
    return _crossPromoAdsFullscreen->IsRewardedAdAvailable(placement);
}

void CrossPromoAdsManager::ShowRewardedAdInternal(std::string_view placement, std::function<void(bool)> callback) {
    _crossPromoAdsFullscreen->ShowRewardedAd(placement, std::move(callback));
}

bool CrossPromoAdsManager::IsInterstitialAdAvailableInternal(std::string_view placement) const {
    return _crossPromoAdsFullscreen->IsInterstitialAdAvailable(placement);
}

void CrossPromoAdsManager::ShowInterstitialAdInternal(std::string_view placement, Action callback) {
    _crossPromoAdsFullscreen->ShowInterstitialAd(placement, std::move(callback));
}

void CrossPromoAdsManager::ShowBannerAdInternal() { _crossPromoAdsBanner->ShowBannerAd(); }

void CrossPromoAdsManager::HideBannerAdInternal() { _crossPromoAdsBanner->HideBannerAd(); }

}
