#pragma once

#include <functional>
#include <string_view>

#include "Engine/Scene/Component.h"
#include "Orbenna/Ads/AdPacing.h"
#include "Orbenna/Ads/BannerAdUnit.h"
#include "Orbenna/Ads/FullscreenAdUnit.h"

namespace OrbennaSpace {

/// Starts the ad services and chooses what to show: the network's ad when it has one ready, else a house ad, else
/// nothing. The component sits on "[Ads]", which outlives scenes; until the mediation has started, every ad is refused.
class OrbennaAds final : public Engine::Component {
public:
    static void Init();

    static bool InterstitialAvailable(std::string_view placement);
    static bool ShowInterstitial(std::string_view placement, Engine::Action closed);
    static bool RewardedAvailable(std::string_view placement);
    static void ShowRewarded(std::string_view placement, std::function<void(bool isRewarded)> result);
    static BannerAdUnit& Banner();

    static void ResetInterstitialTimer();
    /// Does nothing unless the remote configuration allows it.
    static void ShowMediationDebugger();

private:
    /// The component once the mediation has started, else null.
    static OrbennaAds* Started();

    Engine::Routine InitRoutine();
    void InitAdQuality();
    void OnMediationInitialized();
    void OnAdBlocked(Platform::AdFormat format);
    void InitFormats();

    bool IsInterstitialDue(std::string_view placement) const;
    bool ShowCrossPromoInterstitial(std::string_view placement, Engine::Action closed);
    void ShowCrossPromoRewarded(std::string_view placement, std::function<void(bool)> result);

    FullscreenAdUnit _interstitial{Platform::AdFormat::Interstitial, "int"};
    FullscreenAdUnit _rewarded{Platform::AdFormat::Rewarded, "rew"};
    AdPacing _pacing;
    bool adsSdkInitialized = false;
    bool _isAdQualityInitialized = false;
};

}
