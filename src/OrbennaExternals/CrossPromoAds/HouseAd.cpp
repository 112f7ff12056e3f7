/*
 * Holds what the banner and the full-screen ad share: the link to the web view player, the pick of
 * a game, click URLs, events and opening the store. Initialize must come first, because it stores
 * the config that Settings reads and subscribes to the player, whose events then reach the derived
 * class.
 */
#include "OrbennaExternals/CrossPromoAds/HouseAd.h"

#include "Engine/Engine.h"
#include "Orbenna/Orbenna.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsData.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsExtensions.h"
#include "OrbennaExternals/CrossPromoAds/WebViewPlayer.h"
#include "Platform/UrlOpener.h"

namespace Kestrune::OrbennaExternals::CrossPromoAds {

using namespace Engine;

void HouseAd::Describe(Fields& field) { field("_webViewPlayer", _webViewPlayer); }

void HouseAd::Initialize(Ref<CrossPromoAdsItemsDatabase> itemsDatabase, Ref<CrossPromoAdsConfig> config) {
    _crossPromoAdsItemsDatabase = itemsDatabase;
    _crossPromoAdsConfig = config;
    // The handlers are virtual, so these pointers to HouseAd members call the derived class's
    // overrides.
    _webViewPlayer->OnStarted.Add(this, &HouseAd::WebViewPlayer_Started);
    _webViewPlayer->OnClosed.Add(this, &HouseAd::WebViewPlayer_OnClosed);
    _webViewPlayer->OnClicked.Add(this, &HouseAd::WebViewPlayer_OnClicked);
}

std::string HouseAd::ConstructClickUrl(const CrossPromoAdsItem& item, std::string_view fileName,
                                       std::string_view adFormat) {
    // For videos/race.mp4 and the format fullscreen the creative is race_fullscreen.
    const std::string creative = fmt::format("{}_{}", std::filesystem::path(fileName).stem().string(), adFormat);
    return AttributedStoreUrl(item.androidClickUrl, "CrossPromoAds", creative);
}

// The overrides handle their own store messages and then call this, so the privacy link works in
// both kinds of ad. Other messages are ignored here.
void HouseAd::WebViewPlayer_OnClicked(std::string_view message) {
    if (message == CrossPromoAdsConstants::WebViewMessages::OPEN_PRIVACY_POLICY)
        World::Get<Platform::IUrlOpener>().Open(_crossPromoAdsConfig->privacyPolicyUrl);
}

const CrossPromoAdsData& HouseAd::Settings() const { return _crossPromoAdsConfig->remoteData; }

const CrossPromoAdsItem& HouseAd::GetRandomItem() {
    // _currentItem points into the items list, so that list must not be changed after the first
    // pick. A list with one game repeats it; an empty one throws.
    return CrossPromoAdsExtensions::GetRandomUnique(_crossPromoAdsItemsDatabase->items, _currentItem);
}

void HouseAd::Report(std::string_view subject, std::string_view what, std::string_view fileName) {
    // The subject int with start gives crosspromo_ad_int_start.
    OrbennaSpace::Orbenna::SendEvent(fmt::format("crosspromo_ad_{}_{}", subject, what), fileName);
}

void HouseAd::OpenStore(std::string_view subject, std::string_view fileName, std::string_view url) {
    Report(subject, "click", fileName);
    World::Get<Platform::IUrlOpener>().Open(url);
}

}
