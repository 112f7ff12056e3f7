#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"

namespace Platform {
struct AdErrorInfo;
struct AdInfo;
}

namespace Kestrune::OrbennaExternals::AppOpenAds {

/// The app-open ads' settings, as the remote configuration delivers them.
struct AppOpenAdsData {
    bool enabled = false;
    std::string adUnitId;
    bool onPauseEnabled = false;
    int onPauseDelay = 0;  // game seconds between two shows on a return
    bool afterInterstitial = false;

    void Describe(Engine::Fields& field);
};

/// Covers the application with one of the network's ads when it starts and when the player returns to it, and keeps
/// one loaded. It never covers another full-screen ad, a house ad included. The ad at the start is given up when any
/// step towards it takes three seconds, so that it never lands in the middle of a run.
class AppOpenAds final : public Engine::Component {
public:
    /// A start-up hook.
    static void Initialize();
    /// The ad at the start has been shown or given up.
    static bool AppOpenAdShownOrSkipped();

    /// False when no ad is loaded, or while another full-screen ad is on screen.
    bool TryShowAppOpenAd(std::string_view placement);
    void FetchAppOpenAd();
    static void SendNetworkSdkInfo();

private:
    void OnStart() override;
    Engine::Routine InitRoutine();
    void InitAppOpen();
    Engine::Routine WaitAndShowAppOpenAd();
    Engine::Routine FetchAppOpenAdRoutine(float delay);
    /// Looks once a real second, and gives up the ad at the start when the condition held at none of the looks.
    Engine::Routine GuardColdStart(std::function<bool()> condition, int attempts);

    /// An interstitial or a rewarded ad, of the network's or a house ad, which no app-open ad may cover.
    bool IsAnotherAdOnScreen() const;
    void OnApplicationPause(bool isPaused);
    void OnLoaded(const Platform::AdInfo& ad);
    void OnLoadFailed(const Platform::AdErrorInfo& error);
    void OnDisplayed(const Platform::AdInfo& ad);
    void OnHidden(const Platform::AdInfo& ad);
    void OnRevenuePaid(const Platform::AdInfo& ad);

    static void SendAdInfoAdjust(const Platform::AdInfo& ad);
    static void SendWaterfallInfo(std::string_view eventName, const Platform::AdInfo& ad);
    static void SendWaterfallErrorInfo(std::string_view eventName, const Platform::AdErrorInfo& error);

    bool adsSdkInitialized = false;
    std::string appopen_placement;  // of the ad on screen
    std::string appOpenAdUnits;
    int appOpenRetryAttempt = 0;  // failed loads in a row
    bool appOpenAdLoaded = false;
    double appOpenAdsOnPauseNextTime = 0;  // game time
    bool appOpenAdsCanShow = true;         // false while the network's ad of another format is on screen
    bool appOpenAdsEnabled = false;
    bool appOpenAdsOnPauseEnabled = false;
    int appOpenAdsOnPauseDelay = 0;
    bool appOpenAdsAfterInterstitial = false;
    Engine::RoutineHandle initRoutine;
    Engine::RoutineHandle waitAndShowAppOpenAd;
};

}
