#pragma once

#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsManager.h"

namespace Engine {
class TypeRegistry;
}

namespace Kestrune::OrbennaExternals::CrossPromoAds {

/// House ads: interstitials, rewarded ads and a banner for the maker's other games, played from packaged files in a web
/// view. The SDK falls back on them when the ad network has nothing.
class CrossPromoAds {
public:
    /// A start-up hook: makes the manager and offers the house ads to the SDK.
    static void Initialize();
    static const CrossPromoAdsData& remoteData() { return CrossPromoAdsManager::RemoteData(); }

    static constexpr auto IsRewardedAdAvailable = &CrossPromoAdsManager::IsRewardedAdAvailable;
    static constexpr auto ShowRewardedAd = &CrossPromoAdsManager::ShowRewardedAd;
    static constexpr auto IsInterstitialAdAvailable = &CrossPromoAdsManager::IsInterstitialAdAvailable;
    static bool ShowInterstitialAd(std::string_view placement, Engine::Action callback = {}) {
        return CrossPromoAdsManager::ShowInterstitialAd(placement, std::move(callback));
    }
    static constexpr auto IsFullscreenAdShowing = &CrossPromoAdsManager::IsFullscreenAdShowing;
    static constexpr auto ShowBanner = &CrossPromoAdsManager::ShowBanner;
    static constexpr auto HideBanner = &CrossPromoAdsManager::HideBanner;
};

void RegisterCrossPromoAdsTypes(Engine::TypeRegistry& types);

}
