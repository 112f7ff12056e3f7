/*
 * Connects the house ads to the SDK. Start-up initializes the manager and then provides an adapter
 * through which the SDK asks for availability, shows ads and controls the banner. The adapter
 * holds no state and passes its calls on to CrossPromoAds.
 */
#include "OrbennaExternals/CrossPromoAds/CrossPromoAds.h"

#include "Engine/Data/TypeRegistry.h"
#include "Engine/Engine.h"
#include "Orbenna/Ads/HouseAds.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsBanner.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsData.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsFullscreen.h"
#include "OrbennaExternals/CrossPromoAds/WebViewPlayer.h"

namespace Kestrune::OrbennaExternals::CrossPromoAds {

using namespace Engine;

namespace {

/// The SDK lies below this module, and reaches it through its own interface.
class SdkHouseAds final : public Object, public OrbennaSpace::IHouseAds {
    // Asked afresh at each call, so no copy kept here can fall behind the remote data.
    bool IsTestMode() const override { return CrossPromoAds::remoteData().testMode; }

    bool IsInterstitialAdAvailable(std::string_view placement) const override {
        return CrossPromoAds::IsInterstitialAdAvailable(placement);
    }
    void ShowInterstitialAd(std::string_view placement, Action closed) override {
        CrossPromoAds::ShowInterstitialAd(placement, std::move(closed));
    }
    bool IsRewardedAdAvailable(std::string_view placement) const override {
        return CrossPromoAds::IsRewardedAdAvailable(placement);
    }
    // The bool reaches the SDK's callback from CrossPromoAds unchanged, and the callback is moved
    // on, so the adapter keeps nothing after the call.
    void ShowRewardedAd(std::string_view placement, std::function<void(bool)> closed) override {
        CrossPromoAds::ShowRewardedAd(placement, std::move(closed));
    }
    bool IsFullscreenAdShowing() const override { return CrossPromoAds::IsFullscreenAdShowing(); }

    void ShowBanner() override { CrossPromoAds::ShowBanner(); }
    void HideBanner() override { CrossPromoAds::HideBanner(); }
};

}

void CrossPromoAds::Initialize() {
    // The manager comes first, because the interface can be called as soon as it has been
    // provided.
    CrossPromoAdsManager::Init();
    World::Provide<OrbennaSpace::IHouseAds>(std::make_unique<SdkHouseAds>());
}

void RegisterCrossPromoAdsTypes(TypeRegistry& types) {
    types.Add<CrossPromoAdsConfig, CrossPromoAdsItemsDatabase>();
    types.Add<CrossPromoAdsManager, CrossPromoAdsBanner, CrossPromoAdsFullscreen, WebViewPlayer>();
}

}
