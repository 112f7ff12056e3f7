#pragma once

#include <string>

#include "Platform/AdNetwork.h"

namespace OrbennaSpace {

/// The network's banner at the bottom of the screen. The house banner stands in, under a transparent network banner,
/// from each show until an ad loads and again after each failed load.
class BannerAdUnit final : public Engine::Object {
public:
    static bool IsBannerEnabled();
    static void SendBannerRemoteDisabledEvent();
    /// Once the SDK and the mediation have started. Without an ad unit there is never a banner of either kind.
    void InitializeBanner();

    /// Before the banner exists, the request is kept for when it does.
    void ShowBanner();
    void HideBanner();
    void StopBannerAutoRefresh() { SetAutoRefresh(false); }
    void StartBannerAutoRefresh() { SetAutoRefresh(true); }

private:
    void CreateBannerAd();
    void SetAutoRefresh(bool isRefreshing);
    void SetHouseBanner(bool isShowing);

    void OnLoaded();
    void OnLoadFailed(const Platform::AdErrorInfo& error);
    void OnClicked(const Platform::AdInfo& ad);
    void OnRevenuePaid(const Platform::AdInfo& ad);

    std::string _bannerAdUnits;
    bool bannerInit = false;         // the set-up has begun
    bool bannerInitialized = false;  // the mediation has the banner
    bool bannerShowing = false;
    bool crossPromoBannerShowing = false;
    bool showBannerWhenReady = false;
};

}
