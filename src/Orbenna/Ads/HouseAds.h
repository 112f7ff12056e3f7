#pragma once

#include <functional>
#include <string_view>

#include "Engine/Core/Guarded.h"

namespace OrbennaSpace {

/// The maker's own ads, which fill in when the network has none. Their module lies above the SDK and comes in with
/// `World::Provide<IHouseAds>`; until it does, there are no house ads.
class IHouseAds {
public:
    virtual ~IHouseAds() = default;

    /// While true, the network's ads are not shown at all.
    virtual bool IsTestMode() const = 0;

    virtual bool IsInterstitialAdAvailable(std::string_view placement) const = 0;
    virtual void ShowInterstitialAd(std::string_view placement, Engine::Action closed) = 0;
    virtual bool IsRewardedAdAvailable(std::string_view placement) const = 0;
    virtual void ShowRewardedAd(std::string_view placement, std::function<void(bool isRewarded)> closed) = 0;
    /// A house interstitial or rewarded ad is on its way to the screen or on it.
    virtual bool IsFullscreenAdShowing() const { return false; }

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

/// The provided house ads, or ones that never have anything to show.
IHouseAds& HouseAds();

}
