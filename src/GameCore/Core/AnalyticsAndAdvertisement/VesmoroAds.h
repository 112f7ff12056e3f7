#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAds.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/InterstitialPlayer.h"

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

/// The game's ads over the publishing SDK, in the application context. The SDK does the pacing; this adds the game's
/// and the developers' switches and the countdown.
class VesmoroAds final : public Engine::Component, public IGameAds {
public:
    void Construct(Engine::Ref<Kestrune::Modules::Levels::ILevelsService> levelsService);

    bool DisableAdsCheat() const override { return _disableAdsCheat; }
    void SetDisableAdsCheat(bool isOn) override { _disableAdsCheat = isOn; }
    bool InterstitialsEnabled() const override { return _interstitialsEnabled; }
    void SetInterstitialsEnabled(bool areEnabled) override { _interstitialsEnabled = areEnabled; }

    void Initialize() override;
    void ShowBanner() override;
    void SetInterstitialTimerDisplay(Engine::Ref<UI::InterstitialTimerDisplay> display) override;
    void RewardedButtonActive(std::string_view placement) override;
    void ShowRewarded(std::string_view placement, std::function<void(bool)> callback) override;
    void ShowInterstitialWithTimer(std::string_view placement, Engine::Action callback) override;
    void ShowInterstitialImmediate(std::string_view placement, Engine::Action callback) override;

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;
    bool CanShowAd(std::string_view placement) const;

    float _delayBeforeShowInterstitial = 5;  // seconds of countdown, at most half a minute
    bool _disableAdsCheat = false;
    bool _initialized = false;
    bool _interstitialsEnabled = true;
    std::optional<InterstitialPlayer> _interstitialPlayer;
};

}
