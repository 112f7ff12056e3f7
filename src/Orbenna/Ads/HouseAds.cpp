#include "Orbenna/Ads/HouseAds.h"

#include "Engine/Core/World.h"

namespace OrbennaSpace {
namespace {

class NoHouseAds final : public Engine::Object, public IHouseAds {
    bool IsTestMode() const override { return false; }
    bool IsInterstitialAdAvailable(std::string_view) const override { return false; }
    void ShowInterstitialAd(std::string_view, Engine::Action) override {}
    bool IsRewardedAdAvailable(std::string_view) const override { return false; }
    // The callback is not run here, so callers must ask `IsRewardedAdAvailable` first and report
    // the refusal themselves.
    void ShowRewardedAd(std::string_view, std::function<void(bool)>) override {}
    void ShowBanner() override {}
    void HideBanner() override {}
};

}

IHouseAds& HouseAds() {
    if (auto* provided = Engine::World::Find<IHouseAds>()) return *provided;
    return Engine::World::Get<NoHouseAds>();
}

}
