#pragma once

#include <functional>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace Kestrune::OrbennaExternals::CrossPromoAds {

class CrossPromoAdsBanner;
class CrossPromoAdsConfig;
class CrossPromoAdsFullscreen;
class CrossPromoAdsItemsDatabase;
struct CrossPromoAdsData;

namespace InternetConnectionChecker {
bool HasConnection();
}

/// Starts the house ads and guards them: until it is `Initialized` no ad is available and the banner calls do nothing.
/// It gives the SDK five seconds to deliver the remote settings, and goes on with the defaults without them.
class CrossPromoAdsManager final : public Engine::Component {
public:
    /// Makes the module's object.
    static void Init();
    static bool Initialized();
    /// Only after `Init`.
    static const CrossPromoAdsData& RemoteData();

    // A show that is not available does nothing, and never calls back.
    static bool IsRewardedAdAvailable(std::string_view placement);
    static void ShowRewardedAd(std::string_view placement, std::function<void(bool)> callback);
    static bool IsInterstitialAdAvailable(std::string_view placement);
    static bool ShowInterstitialAd(std::string_view placement, Engine::Action callback = {});
    /// From the call that shows an interstitial or a rewarded ad until its page has closed.
    static bool IsFullscreenAdShowing();
    static void ShowBanner();
    static void HideBanner();

    // Without the tests of start-up and network.
    bool IsRewardedAdAvailableInternal(std::string_view placement) const;
    void ShowRewardedAdInternal(std::string_view placement, std::function<void(bool)> callback);
    bool IsInterstitialAdAvailableInternal(std::string_view placement) const;
    void ShowInterstitialAdInternal(std::string_view placement, Engine::Action callback);
    void ShowBannerAdInternal();
    void HideBannerAdInternal();

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override { StartRoutine(InitRoutine()); }
    Engine::Routine InitRoutine();
    Engine::Routine DownloadAdditionResources();

    Engine::Ref<CrossPromoAdsItemsDatabase> _crossPromoAdsItemsDatabase;
    Engine::Ref<CrossPromoAdsConfig> _crossPromoAdsConfig;
    Engine::Ref<CrossPromoAdsBanner> _crossPromoAdsBanner;
    Engine::Ref<CrossPromoAdsFullscreen> _crossPromoAdsFullscreen;
    bool _isInitialized = false;
};

}
