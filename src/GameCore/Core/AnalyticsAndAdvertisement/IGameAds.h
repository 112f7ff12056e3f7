#pragma once

#include <functional>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Tolvane2::UI {
class InterstitialTimerDisplay;
}

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

/// The game's ad placements.
namespace AnalyticsAdsConstants {
inline constexpr std::string_view REWARDED_MULTIPLY_REWARD = "rew_multiply_reward";
inline constexpr std::string_view REWARDED_UPGRADE_SINGLE = "rew_upgrade_single";
inline constexpr std::string_view REWARDED_UPGRADE_MULTIPLE = "rew_upgrade_multiple";
inline constexpr std::string_view REWARDED_SHIELDS_OFFER = "rew_shields_offer";
inline constexpr std::string_view INTERSTITIAL_LEVEL_LOADED = "int_level_loaded";
inline constexpr std::string_view INTERSTITIAL_CHUNK_COMPLETED = "int_chunk_completed";
}

/// Ads as the game sees them. A callback may come after the scene that asked is gone: capture a `Ref`, not `this`.
class IGameAds {
public:
    Engine::Event<> InterstitialStarted;
    Engine::Event<> InterstitialEnded;

    /// The developers' switch: no interstitials, and every rewarded ad pays at once.
    virtual bool DisableAdsCheat() const = 0;
    virtual void SetDisableAdsCheat(bool isOn) = 0;
    virtual bool InterstitialsEnabled() const = 0;
    virtual void SetInterstitialsEnabled(bool areEnabled) = 0;

    virtual void Initialize() = 0;
    virtual void ShowBanner() = 0;
    virtual void SetInterstitialTimerDisplay(Engine::Ref<UI::InterstitialTimerDisplay> display) = 0;
    /// Reports that a button for this placement is on offer.
    virtual void RewardedButtonActive(std::string_view placement) = 0;
    /// Always ends in the callback: true when the reward was earned.
    virtual void ShowRewarded(std::string_view placement, std::function<void(bool)> callback) = 0;
    /// When no interstitial may be shown, these two do nothing and do not call back.
    virtual void ShowInterstitialWithTimer(std::string_view placement, Engine::Action callback = {}) = 0;
    virtual void ShowInterstitialImmediate(std::string_view placement, Engine::Action callback = {}) = 0;

protected:
    ~IGameAds() = default;
};

}
