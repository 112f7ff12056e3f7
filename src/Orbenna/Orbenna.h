#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Orbenna/OrbennaConfig.h"
#include "Orbenna/OrbennaManager.h"

namespace OrbennaSpace {

/// A read-only view of what the SDK knows about this install.
class OrbennaInfo {
public:
    std::string gameId() const { return OrbennaConfig::gameId(); }
    const std::string& deviceId() const { return OrbennaManager::State().deviceId; }
    const std::string& deviceIDFA() const { return OrbennaManager::State().deviceIDFA; }
    const std::string& sessionId() const { return OrbennaManager::State().sessionId; }
    const std::string& deviceOS() const { return OrbennaManager::State().deviceOS; }
    const std::string& deviceModel() const { return OrbennaManager::State().device; }
    const std::string& gameVersion() const { return OrbennaManager::State().appVersion; }
    const std::string& country() const { return OrbennaManager::State().country; }
    const std::string& countryCode() const { return OrbennaManager::State().countryCode; }
    const std::string& liveVersion() const { return OrbennaManager::State().liveVersion; }
};

/// The publishing SDK as games and extensions see it. Every call is safe before start-up has finished: events are
/// dropped and ads refused.
class Orbenna {
public:
    static constexpr OrbennaInfo info{};

    static void Init() { OrbennaManager::Init(); }
    static bool initialized() { return OrbennaManager::initialized(); }
    static bool debug() { return OrbennaManager::IsDebuggable(); }
    static const std::string& appVersion() { return OrbennaManager::State().appVersion; }
    static const RemoteGameConfig& remoteConfig() { return OrbennaManager::remoteConfig(); }
    static const std::string& SkelvarnSchema() { return OrbennaManager::State().SkelvarnSchema; }
    static const std::string& SkelvarnHost() { return OrbennaManager::State().SkelvarnHost; }
    static const std::string& SkelvarnPort() { return OrbennaManager::State().SkelvarnPort; }
    static const std::string& SkelvarnKey() { return OrbennaManager::State().SkelvarnKey; }

    // The game's own events, which the remote configuration can switch off.
    static void SendEvent(std::string_view eventName, std::string_view context);
    static void SendEvent(std::string_view eventName, int level, int stage, std::string_view context);

    // The standard events: the manager's functions of the same names.
    static constexpr auto SendEventPromoShow = &OrbennaManager::SendEventPromoShow;
    static constexpr auto SendEventPromoClick = &OrbennaManager::SendEventPromoClick;
    static constexpr auto LevelStart = &OrbennaManager::LevelStart;
    static constexpr auto LevelComplete = &OrbennaManager::LevelComplete;
    static constexpr auto LevelFail = &OrbennaManager::LevelFail;
    static constexpr auto StageStart = &OrbennaManager::StageStart;
    static constexpr auto StageComplete = &OrbennaManager::StageComplete;
    static constexpr auto StageFail = &OrbennaManager::StageFail;
    static constexpr auto SoftIncome = &OrbennaManager::SoftIncome;
    static constexpr auto SoftOutcome = &OrbennaManager::SoftOutcome;
    static constexpr auto HardIncome = &OrbennaManager::HardIncome;
    static constexpr auto HardOutcome = &OrbennaManager::HardOutcome;
    static constexpr auto ProgressionStart = &OrbennaManager::ProgressionStart;
    static constexpr auto ProgressionCompleted = &OrbennaManager::ProgressionCompleted;
    static constexpr auto ProgressionFailed = &OrbennaManager::ProgressionFailed;
    static constexpr auto LogGameLoadTime = &OrbennaManager::LogGameLoadTime;
    static constexpr auto SetCrashReportKey = &OrbennaManager::SetCrashReportKey;

    static void LogException(std::string_view exception, std::string_view stackTrace);

    static void ShowBanner();
    static void HideBanner();
    static void StopBannerAutoRefresh();
    static void StartBannerAutoRefresh();

    static bool InterstitialAvailable(std::string_view placement);
    /// Whether an ad is shown. `closed` is called when it closes, or at once for a refusal; but never when the remote
    /// configuration has disabled interstitials.
    static bool ShowInterstitial(std::string_view placement, Engine::Action closed = {});
    static bool RewardedAvailable(std::string_view placement);
    /// Always ends in `result`, with false when no ad could be shown.
    static void ShowRewarded(std::string_view placement, std::function<void(bool isRewarded)> result);
    /// Reports that a rewarded button has come on screen, and whether there is an ad behind it.
    static void RewardedButtonActive(std::string_view placement);

    /// Unix seconds, or -1 when the server cannot be reached. Holds up the frame for up to 3 s.
    static int GetServerTime() { return OrbennaManager::GetServerTime(); }
    static void ShowRatePopup();
    static void ShowGDPRPopup();
};

}
