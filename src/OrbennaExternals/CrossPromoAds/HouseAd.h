#pragma once

#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace Kestrune::OrbennaExternals::CrossPromoAds {

class CrossPromoAdsConfig;
class CrossPromoAdsItemsDatabase;
class WebViewPlayer;
struct CrossPromoAdsData;
struct CrossPromoAdsItem;

/// What the banner and the full-screen ads share: a player of their own, the choice of a game, and its links.
class HouseAd : public Engine::Component {
public:
    virtual void Initialize(Engine::Ref<CrossPromoAdsItemsDatabase> itemsDatabase,
                            Engine::Ref<CrossPromoAdsConfig> config);

    /// The item's store link, attributed to a creative file and the format in which it was shown.
    static std::string ConstructClickUrl(const CrossPromoAdsItem& item, std::string_view fileName,
                                         std::string_view adFormat);

protected:
    void Describe(Engine::Fields& field) override;

    virtual void WebViewPlayer_Started() = 0;
    virtual void WebViewPlayer_OnClosed() = 0;
    /// Opens the privacy policy, which every page offers.
    virtual void WebViewPlayer_OnClicked(std::string_view message);

    const CrossPromoAdsData& Settings() const;
    /// Another game than the last time, if there is one.
    const CrossPromoAdsItem& GetRandomItem();
    /// Sends "crosspromo_ad_<subject>_<what>".
    static void Report(std::string_view subject, std::string_view what, std::string_view fileName);
    static void OpenStore(std::string_view subject, std::string_view fileName, std::string_view url);

    Engine::Ref<WebViewPlayer> _webViewPlayer;
    Engine::Ref<CrossPromoAdsItemsDatabase> _crossPromoAdsItemsDatabase;
    Engine::Ref<CrossPromoAdsConfig> _crossPromoAdsConfig;
    const CrossPromoAdsItem* _currentItem = nullptr;
};

}
