#pragma once

#include <string_view>

namespace OrbennaSpace {

/// Decides when an interstitial may interrupt the player, by the remote times in seconds of game time. In the start
/// phase only the time since the start counts; after the first ad, the times since the last interstitial and the last
/// rewarded ad.
class AdPacing {
public:
    void Start();
    bool CheckingInterstitalTimeIntervals() const;
    /// The remote configuration has switched this placement off, for both formats.
    static bool DontShowAdsByPlacement(std::string_view placement);

    void CountNetworkInterstitial();
    void CountHouseInterstitial();
    void OnNetworkRewardedClosed();
    void ResetInterstitialTimer();
    void ResetRewardedTimer();

private:
    enum class remotePlacmentStatus { on, off };

    static int TimeAfterStart();
    int BetweenInterstitials() const;
    void EndStartPhaseForGood();

    double gameStartTime = 0;
    double timeSinceLastInterstitial = 0;  // the game time of the last one
    double timeSinceLastRewarded = 0;      // likewise
    int interstitalCounter = 0;
    bool _skipStartInterstitialAds = false;
};

}
