/*
 * Rotates house banners in a web view. Showing starts an endless routine that picks a game and one
 * of its files, has the file copied to the cache, opens the player page on it and waits out the
 * interval; hiding stops that routine and closes the page. The player's start, close and click
 * events come back through the overrides and are reported with the current banner's name.
 */
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsBanner.h"

#include "Engine/Engine.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsData.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsExtensions.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsResourceLoader.h"
#include "OrbennaExternals/CrossPromoAds/WebViewPlayer.h"

namespace Kestrune::OrbennaExternals::CrossPromoAds {

using namespace Engine;
using namespace CrossPromoAdsConstants;

void CrossPromoAdsBanner::ShowBannerAd() {
    if (_isShowing || !Settings().bannerEnabled) return;
    _isShowing = true;
    _refreshBannerRoutine = StartRoutine(RefreshBannerRoutine());
}

void CrossPromoAdsBanner::HideBannerAd() {
    if (!_isShowing || !Settings().bannerEnabled) return;
    _isShowing = false;
    // Stopped before the close, so that no refresh opens the page again. _currentItem is null
    // until a refresh has picked a game, and before that there is no page to close.
    _refreshBannerRoutine.Stop();
    if (_currentItem) _webViewPlayer->Close();
}

Routine CrossPromoAdsBanner::RefreshBannerRoutine() {
    while (true) {
        bool isRefreshed = false;
        try {
            co_await RefreshBanner();
            isRefreshed = true;
        } catch (...) {
            LogCurrentException();
        }
        // Outside the try, so a failed refresh waits as long as a good one. With a rate of 30, a
        // banner opened at 0 s is reported as shown at about 30 s; hiding it earlier stops the
        // routine and sends no such event.
        co_await RealSeconds(static_cast<float>(Settings().bannerRefreshRate));
        if (isRefreshed) Report(AdType::BANNER, "shown", _currentBanner);
    }
}

Routine CrossPromoAdsBanner::RefreshBanner() {
    const CrossPromoAdsItem& item = GetRandomItem();
    const std::string banner = GetRandomBanner(item);
    co_await CrossPromoAdsResourceLoader::LoadResource(banner, true);
    // Set after the load: if that throws, the page still on screen keeps its own click URL.
    _clickUrl = ConstructClickUrl(item, banner);
    _webViewPlayer->Open(ConstructDestinationUrl(banner));
}

const std::string& CrossPromoAdsBanner::GetRandomBanner(const CrossPromoAdsItem& item) {
    return CrossPromoAdsExtensions::GetRandomUnique(item.banners, _currentBanner);
}

std::string CrossPromoAdsBanner::ConstructClickUrl(const CrossPromoAdsItem& item, std::string_view banner) {
    return HouseAd::ConstructClickUrl(item, banner, AdFormat::BANNER);
}

std::string CrossPromoAdsBanner::ConstructDestinationUrl(std::string_view banner) const {
    return fmt::format("/{}/{}?banner={}", Path::MAIN_DIRECTORY, _crossPromoAdsConfig->bannerWebViewPlayerUrl, banner);
}

void CrossPromoAdsBanner::WebViewPlayer_Started() { Report(AdType::BANNER, "start", _currentBanner); }

void CrossPromoAdsBanner::WebViewPlayer_OnClosed() { Report(AdType::BANNER, "close", _currentBanner); }

void CrossPromoAdsBanner::WebViewPlayer_OnClicked(std::string_view message) {
    if (message == WebViewMessages::OPEN_STORE_BANNER) OpenStore(AdType::BANNER, _currentBanner, _clickUrl);
    HouseAd::WebViewPlayer_OnClicked(message);
}

}
