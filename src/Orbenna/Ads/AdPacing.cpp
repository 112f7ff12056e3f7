/*
 * Compares game time with remotely configured waits to decide whether an interstitial is due.
 * Start sets the clocks, the Count and Reset methods move them as ads are shown, and
 * CheckingInterstitalTimeIntervals reads them. A stored preference remembers across runs that the
 * first start phase is over.
 */
#include "Orbenna/Ads/AdPacing.h"

#include "Engine/Data/Preferences.h"
#include "Engine/Engine.h"
#include "Orbenna/OrbennaKeys.h"
#include "Orbenna/OrbennaRemoteConfig.h"
#include "Orbenna/SdkTimings.h"

namespace OrbennaSpace {

using namespace Engine;
using OrbennaKeys::FIRST_INSTALLATION;

namespace {

const OrbennaAdsConfig& Times() { return OrbennaRemoteConfig::Get().adsConfig; }

/// The country tiers and campaigns change the times after the document has been read, so they are bounded here.
int Pace(int seconds) { return SdkTimings::BoundedWait(seconds, SdkTimings::LONGEST_PACE); }

int AfterRewarded() { return Pace(Times().after_rewarded); }

}

// Sets the three clocks to the same moment, so that the waits count from here even before an ad
// has been shown.
void AdPacing::Start() { gameStartTime = timeSinceLastInterstitial = timeSinceLastRewarded = Time::GameTime(); }

bool AdPacing::CheckingInterstitalTimeIntervals() const {
    const double now = Time::GameTime();
    if (!_skipStartInterstitialAds) return now - gameStartTime >= TimeAfterStart();
    // Both waits must have passed. With waits of 60 and 30, an interstitial at 100 and a rewarded
    // ad at 140, the next interstitial is due at 170, not at 160.
    return now - timeSinceLastInterstitial >= BetweenInterstitials() && now - timeSinceLastRewarded >= AfterRewarded();
}

bool AdPacing::DontShowAdsByPlacement(std::string_view placement) {
    const auto& rows = OrbennaRemoteConfig::Get().adsPlacmentSettings;
    const auto row = std::ranges::find(rows, placement, &OrbennaAdsPlacments::placement);
    // A placement without a row stays allowed. In a row, a status other than the name of `on`
    // switches it off, even an empty one.
    return row != rows.end() && row->status != EnumName(remotePlacmentStatus::on);
}

void AdPacing::CountNetworkInterstitial() {
    EndStartPhaseForGood();
    CountHouseInterstitial();
}

// Ends the start phase for this run only. The preference is left alone, so a new install still
// counts as new at the next start.
void AdPacing::CountHouseInterstitial() {
    _skipStartInterstitialAds = true;
    ++interstitalCounter;
    ResetInterstitialTimer();
}

void AdPacing::OnNetworkRewardedClosed() {
    // Only when that cannot bring the first interstitial forward.
    if (Time::GameTime() + AfterRewarded() > TimeAfterStart()) EndStartPhaseForGood();
    ResetRewardedTimer();
}

void AdPacing::ResetInterstitialTimer() { timeSinceLastInterstitial = Time::GameTime(); }

void AdPacing::ResetRewardedTimer() { timeSinceLastRewarded = Time::GameTime(); }

int AdPacing::TimeAfterStart() {
    const bool isNewInstall = World::Get<Preferences>().GetInt(FIRST_INSTALLATION) == 0;
    return Pace(isNewInstall && Times().after_first_start > 0 ? Times().after_first_start : Times().after_start);
}

int AdPacing::BetweenInterstitials() const {
    const std::vector<int>& waits = Times().between_interstitial_array;
    // The counter is one ahead of the index. With waits {60, 90}, the first interstitial is
    // followed by 60 and the second by 90; a count of 0 or 3 falls back to the single value.
    const bool isListed = interstitalCounter >= 1 && interstitalCounter <= std::ssize(waits);
    return Pace(isListed ? waits[interstitalCounter - 1] : Times().between_interstitial);
}

void AdPacing::EndStartPhaseForGood() {
    _skipStartInterstitialAds = true;
    World::Get<Preferences>().SetInt(FIRST_INSTALLATION, 1);
}

}
