#pragma once

#include "OrbennaExternals/CrossPromoAds/HouseAd.h"

namespace Kestrune::OrbennaExternals::CrossPromoAds {

/// A strip at the bottom of the screen that shows another game's banner every `bannerRefreshRate` real seconds. A
/// refresh that fails is logged, and the next one comes as usual.
class CrossPromoAdsBanner final : public HouseAd {
public:
    void ShowBannerAd();
    void HideBannerAd();

    static std::string ConstructClickUrl(const CrossPromoAdsItem& item, std::string_view banner);

private:
    void WebViewPlayer_Started() override;
    void WebViewPlayer_OnClosed() override;
    void WebViewPlayer_OnClicked(std::string_view message) override;

    Engine::Routine RefreshBannerRoutine();
    Engine::Routine RefreshBanner();
    const std::string& GetRandomBanner(const CrossPromoAdsItem& item);
    std::string ConstructDestinationUrl(std::string_view banner) const;

    std::string _currentBanner;
    Engine::RoutineHandle _refreshBannerRoutine;
    bool _isShowing = false;
    std::string _clickUrl;
};

}
