#pragma once

#include <string>

namespace Engine {
class Fields;
}

namespace OrbennaSpace {

/// The game's section of the remote configuration. Each text is JSON that the game or an extension lays over its own
/// record; it is empty when the document has none.
struct RemoteGameConfig {
    int ShowBannerAfterLevel = 0;
    int ShowInterstitialAfterLevel = 0;
    int InvisibleIncomePerLevel = 20;
    std::string AdsData;
    std::string TireLifeData;
    std::string TireMassData;
    std::string TireIncomeData;
    std::string RateUsData;
    std::string AppOpenAdsData;
    std::string CrossPromoData;
    std::string CrossPromoAdsData;
    std::string DiscordData;

    void DescribeKeys(Engine::Fields& key);
};

}
