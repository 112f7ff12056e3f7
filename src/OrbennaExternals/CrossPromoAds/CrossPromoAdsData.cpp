#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsData.h"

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
