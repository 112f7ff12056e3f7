/*
 * Brings up the ad services one after another, then answers each request for an ad from the pacing
 * rules, the network's units and the house ads. `InitRoutine` waits for the remote configuration,
 * then for ad quality if enabled, then for the mediation and the manager, and only then sets up
 * the formats. The static functions reach the component through `AdsState`; those that offer or
 * show fullscreen ads go through `Started()`, which opens once `OnMediationInitialized` sets
 * `adsSdkInitialized`. House ads share the pacing timers with network ads and hide the banner
 * while they are up.
 */
#include "Orbenna/Ads/OrbennaAds.h"

#include "Engine/Engine.h"
#include "Orbenna/Ads/AdBids.h"
#include "Orbenna/Ads/AdReports.h"
#include "Orbenna/Ads/HouseAds.h"
#include "Orbenna/OrbennaConfig.h"
#include "Orbenna/OrbennaManager.h"
#include "Orbenna/OrbennaRemoteConfig.h"

namespace OrbennaSpace {

using namespace Engine;
using namespace Platform;

namespace {

struct AdsState final : Object {
    Ref<OrbennaAds> adsInstance;
};

const OrbennaAdsInternals& AdInternals() { return OrbennaRemoteConfig::Get().adsInternalSettings; }

// `use_appharbr_version_settings` picks which of two switches counts; the other is ignored. With
// it set, a game switch of true and an ads switch of false give false.
bool IsAdQualityEnabled() {
    const OrbennaGameInternals& switches = OrbennaRemoteConfig::Get().gameInternalSettings;
    return switches.use_appharbr_version_settings ? AdInternals().appharbr_enabled : switches.appharbr_enabled;
}

// App-open ads are not reported. A blocked rewarded ad, for example, sends "appharbr_rew_blocked";
// a format that is neither banner nor rewarded is named "int".
void SendAdQualityEvent(AdFormat format, std::string_view verdict) {
    if (format == AdFormat::AppOpen) return;
    const std::string_view name = format == AdFormat::Banner ? "banner" : format == AdFormat::Rewarded ? "rew" : "int";
    OrbennaManager::SendEvent(fmt::format("appharbr_{}_{}", name, verdict), "");
}

// Runs the callback before returning false, so a game that waits for `closed` to resume is not
// left hanging by a refusal.
bool Refuse(const Action& closed) {
    if (closed) closed();
    return false;
}

}

void OrbennaAds::Init() {
    SceneObject& object = CreateObject("[Ads]");
    KeepAcrossScenes(object);
    auto& ads = object.AddComponent<OrbennaAds>();
    // Recorded before the routine starts, so the static functions can find the component from then
    // on.
    World::Get<AdsState>().adsInstance = ads;
    ads._pacing.Start();
    ads.StartRoutine(ads.InitRoutine());
}

OrbennaAds* OrbennaAds::Started() {
    OrbennaAds* ads = World::Get<AdsState>().adsInstance.Get();
    return ads && ads->adsSdkInitialized ? ads : nullptr;
}

BannerAdUnit& OrbennaAds::Banner() { return World::Get<BannerAdUnit>(); }

Routine OrbennaAds::InitRoutine() {
    // The ad unit ids and the switches below come from the remote configuration, so nothing may
    // read them earlier.
    co_await Until([] { return OrbennaRemoteConfig::Get().initialized; });
    const OrbennaAdsInternals& ids = AdInternals();
    _interstitial.Configure(ids.interstitial_id, IsAdQualityEnabled() && ids.appharbr_interstitial_watch);
    _rewarded.Configure(ids.rewarded_id, IsAdQualityEnabled() && ids.appharbr_rewarded_watch);

    if (AdBids::IsEnabled()) AdBids::Initialize();
    if (IsAdQualityEnabled()) {
        InitAdQuality();
        // The mediation must not start before ad quality has reported back. A failed start also
        // sets the flag, so an error does not hold up the ads.
        co_await Until([this] { return _isAdQualityInitialized; });
    } else {
        // The manager is awaited only further down, so this event has to be one that can wait for
        // it.
        OrbennaManager::SendEventAfterInit("appharbr_disabled", "");
    }

    auto& mediation = World::Get<IAdMediation>();
    // Subscribed before `Initialize`, so the notification that sets `adsSdkInitialized` cannot be
    // missed; the wait below would otherwise never end.
    mediation.SdkInitialized.Add(this, &OrbennaAds::OnMediationInitialized);
    mediation.SetSdkKey(OrbennaConfig::mediationSdkKey());
    mediation.Initialize();
    mediation.SetVerboseLogging(false);
    co_await Until([&] { return adsSdkInitialized && mediation.IsInitialized(); });

    OrbennaManager::SetCrashReportKey("applovin_init", "");
    co_await Until(OrbennaManager::initialized);
    ShowMediationDebugger();
    AdReports::SendNetworkSdkInfo();
    InitFormats();
}

void OrbennaAds::InitAdQuality() {
    auto& quality = World::Get<IAdQuality>();
    quality.AdBlocked.Add(this, &OrbennaAds::OnAdBlocked);
    quality.AdAnalyzed.Add(this, [](AdFormat format) { SendAdQualityEvent(format, "analyzed"); });
    // An empty error means success. The flag is set in both cases because `InitRoutine` waits for
    // completion, not for success; only the event name differs.
    quality.InitializationCompleted.Add(this, [this](std::string_view error) {
        _isAdQualityInitialized = true;
        OrbennaManager::SendEventAfterInit(error.empty() ? "appharbr_init" : "appharbr_init_error", std::string(error));
    });
    quality.Initialize({.apiKey = OrbennaConfig::adQualityApiKey(),
                        .interstitialTimeLimit = AdInternals().appharbr_inter_ad_time_limit},
                       World::Get<IAdMediation>());
}

void OrbennaAds::OnMediationInitialized() {
    // Set before the quality check below, so ads are opened to callers even when ad quality is
    // off.
    adsSdkInitialized = true;
    if (!IsAdQualityEnabled()) return;
    const OrbennaAdsInternals& ids = AdInternals();
    auto& quality = World::Get<IAdQuality>();
    // These are the same ids and switches that `Configure` was given, so the units and the watcher
    // agree on what is watched.
    if (ids.appharbr_rewarded_watch) quality.Watch(AdFormat::Rewarded, ids.rewarded_id);
    if (ids.appharbr_interstitial_watch) quality.Watch(AdFormat::Interstitial, ids.interstitial_id);
    if (ids.appharbr_banner_watch) quality.Watch(AdFormat::Banner, ids.banner_id, "BottomCenter");
}

// A blocked fullscreen ad is replaced by loading another; a blocked banner is only reported.
void OrbennaAds::OnAdBlocked(AdFormat format) {
    SendAdQualityEvent(format, "blocked");
    if (format == AdFormat::Interstitial) _interstitial.Reload();
    if (format == AdFormat::Rewarded) _rewarded.Reload();
}

void OrbennaAds::InitFormats() {
    const OrbennaGameInternals& switches = OrbennaRemoteConfig::Get().gameInternalSettings;
    auto& mediation = World::Get<IAdMediation>();
    if (switches.interstitial_enabled) {
        _interstitial.Init(AdInternals().amazon_interstital_id);
        // Reset on display and again on closing, so the time an ad spends on screen does not count
        // towards the wait for the next one.
        mediation.Events(AdFormat::Interstitial).Displayed.Add(this, [this] { _pacing.ResetInterstitialTimer(); });
        mediation.Events(AdFormat::Interstitial).Hidden.Add(this, [this] { _pacing.ResetInterstitialTimer(); });
    }
    if (switches.rewarded_enabled) {
        _rewarded.Init(AdInternals().amazon_rewarded_id);
        mediation.Events(AdFormat::Rewarded).Hidden.Add(this, [this] { _pacing.OnNetworkRewardedClosed(); });
    }
    if (BannerAdUnit::IsBannerEnabled())
        Banner().InitializeBanner();
    else
        BannerAdUnit::SendBannerRemoteDisabledEvent();
}

// Tests only whether an ad may be shown now, by placement and by elapsed time, not whether one is
// loaded.
bool OrbennaAds::IsInterstitialDue(std::string_view placement) const {
    return !AdPacing::DontShowAdsByPlacement(placement) && _pacing.CheckingInterstitalTimeIntervals();
}

bool OrbennaAds::InterstitialAvailable(std::string_view placement) {
    OrbennaAds* ads = Started();
    // While the unit is fetching, the answer is false even if a house ad is on hand.
    if (!ads || ads->_interstitial.IsFetching() || !ads->IsInterstitialDue(placement)) return false;
    return HouseAds().IsInterstitialAdAvailable(placement) || ads->_interstitial.CheckReady();
}

// The checks run from the broadest to the narrowest: start-up, remote switch, placement and
// timing, then the choice between network and house ad. True means that an ad was handed over for
// showing; the function does not wait for it to close.
bool OrbennaAds::ShowInterstitial(std::string_view placement, Action closed) {
    OrbennaAds* ads = Started();
    if (!ads) return Refuse(closed);
    if (OrbennaRemoteConfig::Get().adsConfig.disabel_interstitial) return false;
    if (!ads->IsInterstitialDue(placement)) return Refuse(closed);
    // Test mode is asked first, so it sends the request to the house ads even when a network ad is
    // ready.
    if (HouseAds().IsTestMode() || !ads->_interstitial.CheckReady())
        return ads->ShowCrossPromoInterstitial(placement, std::move(closed));

    ads->_pacing.CountNetworkInterstitial();
    // The unit's result says nothing an interstitial's caller needs, so it is dropped and `closed`
    // runs either way.
    ads->_interstitial.Show(placement, [closed = std::move(closed)](bool) {
        if (closed) closed();
    });
    return true;
}

bool OrbennaAds::ShowCrossPromoInterstitial(std::string_view placement, Action closed) {
    // Asked before anything is counted or hidden, so a refusal leaves the pacing and the banner
    // untouched.
    if (!HouseAds().IsInterstitialAdAvailable(placement)) return Refuse(closed);
    _pacing.CountHouseInterstitial();
    Banner().HideBanner();
    // The banner returns and the timer is reset before `closed`, so game code that runs there
    // already meets the new state. The banner stays hidden until the house ads call back.
    HouseAds().ShowInterstitialAd(placement, [self = Ref<OrbennaAds>(this), closed = std::move(closed)] {
        Banner().ShowBanner();
        self->_pacing.ResetInterstitialTimer();
        if (closed) closed();
    });
    return true;
}

// Rewarded ads are held back by placement only; no time interval is tested, since the player asks
// for them.
bool OrbennaAds::RewardedAvailable(std::string_view placement) {
    OrbennaAds* ads = Started();
    if (!ads || AdPacing::DontShowAdsByPlacement(placement)) return false;
    // The house ads' interstitial test, which unlike their rewarded one does not depend on the connection.
    return HouseAds().IsInterstitialAdAvailable(placement) || ads->_rewarded.CheckReady();
}

void OrbennaAds::ShowRewarded(std::string_view placement, std::function<void(bool)> result) {
    // An empty callback is replaced once here, so every later path can call `result` without a
    // test.
    if (!result) result = [](bool) {};
    OrbennaAds* ads = Started();
    if (!ads) return result(false);
    // A placement barred from ads still goes to the house ads here, as do test mode and a network
    // unit that is not ready.
    if (AdPacing::DontShowAdsByPlacement(placement) || HouseAds().IsTestMode() || !ads->_rewarded.CheckReady())
        return ads->ShowCrossPromoRewarded(placement, std::move(result));

    // Reset at the start of the ad; `OnNetworkRewardedClosed` follows when the network reports it
    // hidden.
    ads->_pacing.ResetRewardedTimer();
    ads->_rewarded.Show(placement, std::move(result));
}

void OrbennaAds::ShowCrossPromoRewarded(std::string_view placement, std::function<void(bool)> result) {
    if (!HouseAds().IsRewardedAdAvailable(placement)) return result(false);
    Banner().HideBanner();
    _pacing.ResetRewardedTimer();
    // The rewarded timer is reset at the start and again here at the close. `result` comes last,
    // once the banner is back, and passes on whether the house ad was earned.
    HouseAds().ShowRewardedAd(placement, [self = Ref<OrbennaAds>(this), result = std::move(result)](bool isRewarded) {
        self->_pacing.ResetRewardedTimer();
        Banner().ShowBanner();
        result(isRewarded);
    });
}

// Skips `Started()`, so it also works while the mediation is still starting; before `Init` it does
// nothing.
void OrbennaAds::ResetInterstitialTimer() {
    if (const Ref<OrbennaAds> ads = World::Get<AdsState>().adsInstance) ads->_pacing.ResetInterstitialTimer();
}

void OrbennaAds::ShowMediationDebugger() {
    if (OrbennaRemoteConfig::Get().mediation_debugger) World::Get<IAdMediation>().ShowMediationDebugger();
}

}
