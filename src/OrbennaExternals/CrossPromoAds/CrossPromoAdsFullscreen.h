#pragma once

#include <functional>

#include "OrbennaExternals/CrossPromoAds/HouseAd.h"

namespace Kestrune::OrbennaExternals::CrossPromoAds {

/// House interstitials and rewarded ads, one at a time. The game is frozen and mute from the start of the page until
/// it closes. Every show ends in its callback, also one that cannot go on; the reward is earned once the page has
/// loaded. A close gives back the volume and the larger of the earlier time scale and 1, so an ad that the player
/// closes ends a pause or slow motion; a close forced by a failure (the page did not load, or the web view died) gives
/// back the exact earlier scale.
class CrossPromoAdsFullscreen final : public HouseAd {
public:
    void Initialize(Engine::Ref<CrossPromoAdsItemsDatabase> itemsDatabase,
                    Engine::Ref<CrossPromoAdsConfig> config) override;

    bool IsRewardedAdAvailable(std::string_view placement) const;
    bool IsInterstitialAdAvailable(std::string_view placement) const;
    void ShowRewardedAd(std::string_view placement, std::function<void(bool)> callback);
    void ShowInterstitialAd(std::string_view placement, Engine::Action callback);
    /// Leaves the callbacks as they are.
    void ShowAdInternal(std::string_view adType);
    bool IsShowing() const { return _isShowing; }

private:
    void WebViewPlayer_Started() override;
    void WebViewPlayer_OnClosed() override;
    void WebViewPlayer_OnClicked(std::string_view message) override;

    Engine::Routine ShowAdInternalRoutine(std::string adType);
    /// Throws when a list is empty or a file cannot be copied.
    Engine::Routine PickAndOpen();
    const std::string& GetRandomVideo(const CrossPromoAdsItem& item);
    const std::string& GetRandomPlayable(const CrossPromoAdsItem& item);
    bool ShouldShowPlayable();
    std::string ConstructDestinationUrl(bool hasPlayable) const;

    std::string _adType;
    std::string _currentVideo;
    std::string _currentPlayable;
    int _adSinceLastPlayable = 0;
    bool _isShowing = false;
    std::string _fullscreenClickUrl;
    std::string _playablelickUrl;
    bool _adStarted = false;
    bool _adLoaded = false;
    bool _adFailed = false;
    float _previousTimeScale = 1;
    float _previousVolume = 1;
    Engine::Action _interstitialCallback;
    std::function<void(bool)> _rewardedCallback;
};

}
