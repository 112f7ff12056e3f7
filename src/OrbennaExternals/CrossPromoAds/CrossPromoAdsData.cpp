#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsData.h"

#include "Orbenna/SdkTimings.h"

namespace Kestrune::OrbennaExternals::CrossPromoAds {

using namespace Engine;

void CrossPromoAdsData::Describe(Fields& field) {
    field("enabled", enabled);
    field("bannerRefreshRate", bannerRefreshRate);
    field("playableEnabled", playableEnabled);
    field("playableInterval", playableInterval);
    field("bannerEnabled", bannerEnabled);
    field("interstitialEnabled", interstitialEnabled);
    field("rewardedEnabled", rewardedEnabled);
    field("testMode", testMode);
}

void CrossPromoAdsData::BoundTimings() {
    using namespace OrbennaSpace::SdkTimings;
    // Without a second between two banners, one would be loaded in every frame. A document that asks for 1 s gets it:
    // the banner then turns over every second, and each turn sends its start and shown events.
    bannerRefreshRate = Bounded(bannerRefreshRate, 1, LONGEST_PACE, CrossPromoAdsData().bannerRefreshRate);
    // 0 or less puts a playable into every ad.
    playableInterval = Bounded(playableInterval, 0, MOST_ADS_BETWEEN_PLAYABLES, 0);
}

void CrossPromoAdsConfig::Describe(Fields& field) {
    field("additionalResources", additionalResources);
    field("fullscreenWebViewPlayerUrl", fullscreenWebViewPlayerUrl);
    field("bannerWebViewPlayerUrl", bannerWebViewPlayerUrl);
    field("privacyPolicyUrl", privacyPolicyUrl);
    field("remoteData", remoteData);
}

void CrossPromoAdsItem::Describe(Fields& field) {
    field("name", name);
    field("androidClickUrl", androidClickUrl);
    field("iosClickUrl", iosClickUrl);
    field("videos", videos);
    field("banners", banners);
    field("playables", playables);
}

}
