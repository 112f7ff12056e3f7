/*
 * Runs the network banner and the house banner as a pair. InitializeBanner subscribes to the
 * mediation's events and asks for a bid, after which CreateBannerAd creates the banner and carries
 * out a show request that came too early. From then on, ShowBanner and HideBanner switch both
 * banners, while load results decide whether the house banner is needed. Calls for the network
 * banner use the ad unit id stored during set-up.
 */
#include "Orbenna/Ads/BannerAdUnit.h"

#include "Engine/Engine.h"
#include "Orbenna/Ads/AdBids.h"
#include "Orbenna/Ads/AdReports.h"
#include "Orbenna/Ads/HouseAds.h"
#include "Orbenna/OrbennaManager.h"
#include "Orbenna/OrbennaRemoteConfig.h"

namespace OrbennaSpace {

using namespace Engine;
using namespace Platform;
using namespace AdReports;

namespace {

// Opens the object that AdMembers closes. It is passed to the formatter as an argument and not as
// a format string, so its brace is single.
constexpr std::string_view CONTEXT_START = R"({ "placement": "banner", )";

IAdMediation& Mediation() { return World::Get<IAdMediation>(); }

BidRequest BannerBid(const OrbennaAdsInternals& ids) {
    // The tablet slot counts only when the phone slot is set as well. With the phone slot empty,
    // the request has no slot id and BidThen skips the bid.
    const bool hasTabletSlot = !ids.amazon_banner_id.empty() && !ids.amazon_banner_tablet_id.empty();
    if (hasTabletSlot && Mediation().IsTablet())
        return {.slotId = ids.amazon_banner_tablet_id, .width = 728, .height = 90};
    return {.slotId = ids.amazon_banner_id, .width = 320, .height = 50};
}

}

bool BannerAdUnit::IsBannerEnabled() {
    const OrbennaRemoteConfig& remote = OrbennaRemoteConfig::Get();
    return remote.gameInternalSettings.use_banner_version_settings ? remote.adsInternalSettings.banner_enabled
                                                                   : remote.gameInternalSettings.banner_enabled;
}

void BannerAdUnit::SendBannerRemoteDisabledEvent() {
    if (!IsBannerEnabled()) OrbennaManager::SendEvent("banner_disabled", "Banner disabled in remote config.");
}

void BannerAdUnit::InitializeBanner() {
    // Marked before anything else, so that a second call cannot add the handlers twice.
    if (std::exchange(bannerInit, true)) return;
    const OrbennaAdsInternals& ids = OrbennaRemoteConfig::Get().adsInternalSettings;
    _bannerAdUnits = ids.banner_id;
    if (_bannerAdUnits.empty()) return;

    AdEvents& events = Mediation().Events(AdFormat::Banner);
    events.Loaded.Add(this, &BannerAdUnit::OnLoaded);
    events.LoadFailed.Add(this, &BannerAdUnit::OnLoadFailed);
    events.Clicked.Add(this, &BannerAdUnit::OnClicked);
    events.RevenuePaid.Add(this, &BannerAdUnit::OnRevenuePaid);
    // The reference keeps this object alive until the bid is answered. Without a bidder or slot
    // the callback runs inside this call, so the handlers must already be in place, and the banner
    // then exists before "banner_init" is sent.
    AdBids::BidThen(AdFormat::Banner, "banner", _bannerAdUnits, BannerBid(ids),
                    [self = Ref<BannerAdUnit>(this)] { self->CreateBannerAd(); });
    OrbennaManager::SendAdEvent("banner_init", "", "", true);
}

void BannerAdUnit::CreateBannerAd() {
    // Set before ShowBanner is called below, which would otherwise only store the request again.
    bannerInitialized = true;
    Mediation().CreateBanner(_bannerAdUnits, BannerPosition::BottomCenter);
    if (!std::exchange(showBannerWhenReady, false)) return;
    ShowBanner();
    bannerShowing = true;
}

void BannerAdUnit::ShowBanner() {
    if (!bannerInitialized) {
        showBannerWhenReady = true;
        return;
    }
    if (OrbennaRemoteConfig::Get().adsConfig.disabel_banner || bannerShowing) return;

    OrbennaManager::SendAdEvent("banner_start", "", "", true);
    bannerShowing = true;
    // In test mode the network banner is left hidden and only the house banner is switched.
    if (!HouseAds().IsTestMode()) Mediation().SetBannerVisible(_bannerAdUnits, true);
    SetHouseBanner(true);
}

void BannerAdUnit::HideBanner() {
    if (!std::exchange(bannerShowing, false)) return;
    OrbennaManager::SendAdEvent("banner_hide", "", "", true);
    if (!HouseAds().IsTestMode()) Mediation().SetBannerVisible(_bannerAdUnits, false);
    SetHouseBanner(false);
}

void BannerAdUnit::SetAutoRefresh(bool isRefreshing) {
    // Has no effect while the banner is hidden, and the request is not remembered.
    if (bannerShowing) Mediation().SetBannerAutoRefresh(_bannerAdUnits, isRefreshing);
}

void BannerAdUnit::SetHouseBanner(bool isShowing) {
    crossPromoBannerShowing = isShowing;
    if (isShowing)
        HouseAds().ShowBanner();
    else
        HouseAds().HideBanner();
}

void BannerAdUnit::OnLoaded() {
    // In test mode the network's banner stays hidden, so it cannot take the house banner's place.
    if (!bannerShowing || !crossPromoBannerShowing || HouseAds().IsTestMode()) return;
    // An opaque background covers the house banner's place before that banner is hidden. Later
    // loads find it hidden already and return above.
    Mediation().SetBannerBackgroundColor(_bannerAdUnits, {1, 1, 1, 1});
    SetHouseBanner(false);
}

void BannerAdUnit::OnLoadFailed(const AdErrorInfo& error) {
    OrbennaManager::SendAdEvent("banner_not_loaded", "", FailureContext(AdFormat::Banner, error), true);
    SendWaterfallInfo("waterfall_info_banner_not_loaded", error.waterfall);
    // The failure has been reported by now even if no banner is on screen; only the swap depends
    // on that.
    if (!bannerShowing || crossPromoBannerShowing) return;
    // Made transparent first, so that the house banner beneath can be seen.
    Mediation().SetBannerBackgroundColor(_bannerAdUnits, {0, 0, 0, 0});
    SetHouseBanner(true);
}

void BannerAdUnit::OnClicked(const AdInfo& ad) {
    // The ad's own placement is written under "placement" too, so that key appears twice in this
    // context.
    SendNetworkEvent("banner_clicked", "", ad, fmt::format("{}{}", CONTEXT_START, AdMembers(ad, "placement")), true);
}

void BannerAdUnit::OnRevenuePaid(const AdInfo& ad) {
    // There is no handler for a displayed banner, so the paid impression also stands for
    // "banner_shown".
    SendNetworkEvent("banner_shown", "banner", ad, "", true);
    SendNetworkEvent("banner_paid", "banner", ad, fmt::format("{}{}", CONTEXT_START, AdMembers(ad)));
    SendAdInfoAdjust(ad);
}

}
