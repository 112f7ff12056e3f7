#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/Assets.h"

namespace Kestrune::OrbennaExternals::CrossPromoAds {

/// The house ads' settings, as the remote configuration delivers them.
struct CrossPromoAdsData {
    bool enabled = true;
    int bannerRefreshRate = 30;  // real seconds
    bool playableEnabled = true;
    int playableInterval = 3;  // full-screen ads without a playable between two with one
    bool bannerEnabled = true;
    bool interstitialEnabled = true;
    bool rewardedEnabled = true;
    bool testMode = false;  // for the SDK, which then shows no other ads

    void Describe(Engine::Fields& field);
    /// Holds the rotation and the playables' rhythm to values that work.
    void BoundTimings();
};

/// The player pages and what they need. Files are named within the packaged folder.
class CrossPromoAdsConfig final : public Engine::DataAsset {
public:
    std::vector<std::string> additionalResources;
    std::string fullscreenWebViewPlayerUrl;
    std::string bannerWebViewPlayerUrl;
    std::string privacyPolicyUrl;
    CrossPromoAdsData remoteData;  // replaced at start by the remote record, if that is enabled

private:
    void Describe(Engine::Fields& field) override;
};

/// One promoted game. Each list needs at least one file.
struct CrossPromoAdsItem {
    std::string name;
    std::string androidClickUrl;  // with a query
    std::string iosClickUrl;
    std::vector<std::string> videos;
    std::vector<std::string> banners;
    std::vector<std::string> playables;

    void Describe(Engine::Fields& field);
};

class CrossPromoAdsItemsDatabase final : public Engine::DataAsset {
public:
    std::vector<CrossPromoAdsItem> items;

private:
    void Describe(Engine::Fields& field) override { field("items", items); }
};

namespace CrossPromoAdsConstants {

namespace AdType {
inline constexpr std::string_view INTERSTITIAL = "int";
inline constexpr std::string_view REWARDED = "rew";
inline constexpr std::string_view BANNER = "banner";
}

namespace AdFormat {
inline constexpr std::string_view FULLSCREEN = "fullscreen";
inline constexpr std::string_view BANNER = "banner";
inline constexpr std::string_view PLAYABLE = "playable";
}

namespace Path {
inline constexpr std::string_view MAIN_DIRECTORY = "CrossPromoAds";
}

namespace WebViewMessages {
inline constexpr std::string_view OPEN_STORE_BANNER = "form?msg=open_store_banner";
inline constexpr std::string_view OPEN_STORE_FULLSCREEN = "form?msg=open_store_fullscreen";
inline constexpr std::string_view OPEN_STORE_PLAYABLE = "form?msg=open_store_playable";
inline constexpr std::string_view OPEN_PRIVACY_POLICY = "form?msg=privacy_policy";
}

}

}
