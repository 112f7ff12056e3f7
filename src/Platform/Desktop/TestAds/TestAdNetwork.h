#pragma once

#include <array>
#include <map>
#include <string>

#include "Engine/Core/Routine.h"
#include "Platform/AdNetwork.h"

namespace Platform::Desktop {

class TestAdView;

/// An ad network inside the game, in place of a phone's mediation. It fills the ad units listed in
/// "desktop.testAds.adUnits" with plainly labelled test ads and answers every other with "no fill". It has one unit of
/// each format at a time. Consent and the debugger have no screens here: those calls go to the `Journal`.
class TestAdNetwork final : public Engine::Object, public IAdMediation {
public:
    static constexpr float BANNER_REFRESH_SECONDS = 30;

    // Failures to order.
    void FailNextLoads(AdFormat format, int count) { UnitOf(format).failingLoads = count; }
    void FailNextDisplay(AdFormat format) { UnitOf(format).failsDisplay = true; }

    /// The ad or banner on screen, or null.
    Engine::Ref<TestAdView> View(AdFormat format) { return UnitOf(format).view; }
    /// What has been attached to the format's unit, by key.
    const std::map<std::string, std::string>& ExtraParameters(AdFormat format) { return UnitOf(format).extras; }

    void SetSdkKey(std::string_view) override {}
    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }
    void SetVerboseLogging(bool) override {}
    void ShowMediationDebugger() override;
    std::vector<MediatedNetwork> AvailableNetworks() const override;
    bool IsTablet() const override;
    void SetLocalExtraParameter(AdFormat format, std::string_view adUnitId, std::string_view key,
                                std::string_view value) override;

    void Load(AdFormat format, std::string_view adUnitId) override;
    bool IsReady(AdFormat format, std::string_view adUnitId) const override;
    void Show(AdFormat format, std::string_view adUnitId, std::string_view placement) override;

    void CreateBanner(std::string_view adUnitId, BannerPosition position) override;
    void SetBannerVisible(std::string_view adUnitId, bool isVisible) override;
    void SetBannerAutoRefresh(std::string_view, bool isRefreshing) override { _isBannerRefreshing = isRefreshing; }
    void SetBannerBackgroundColor(std::string_view adUnitId, Engine::Color color) override;

    bool IsUserUnderGdpr() const override;
    void ShowConsentFlowForExistingUser(Engine::Action completed) override;
    void SetHasUserConsent(bool hasConsent) override;

private:
    struct Unit {
        std::optional<AdInfo> loaded;
        Engine::Ref<TestAdView> view;
        std::map<std::string, std::string> extras;
        int failingLoads = 0;
        bool failsDisplay = false;
    };

    Unit& UnitOf(AdFormat format) { return _units[static_cast<std::size_t>(format)]; }
    void FinishLoad(AdFormat format, const std::string& adUnitId);
    Engine::Routine Play(AdFormat format, AdInfo ad);
    Engine::Routine RunBanner(std::string adUnitId);
    void UpdateBannerView();

    std::array<Unit, AD_FORMAT_COUNT> _units;
    bool _isInitialized = false;
    bool _isPlaying = false;

    bool _isBannerVisible = false;
    bool _isBannerRefreshing = true;
    Engine::Color _bannerBackground{0, 0, 0, 0};
};

}
