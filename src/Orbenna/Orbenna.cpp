/*
 * Passes the SDK's public calls on to the manager, the ads, the consent window and the platform,
 * keeping no state of its own. Custom events must first get past a remote switch. The standard
 * events in the header are bound straight to the manager's functions, so that switch is not
 * consulted for them here.
 */
#include "Orbenna/Orbenna.h"

#include "Orbenna/Ads/OrbennaAds.h"
#include "Orbenna/GDPR/GdprPopup.h"
#include "Orbenna/OrbennaDebug.h"
#include "Orbenna/OrbennaPlatformManager.h"
#include "Orbenna/OrbennaRemoteConfig.h"

namespace OrbennaSpace {

using namespace Engine;

namespace {

// Read anew for each event, so a changed configuration applies from the next one.
bool AreCustomEventsDisabled() { return OrbennaRemoteConfig::Get().gameInternalSettings.events_disable_custom; }

}

void Orbenna::SendEvent(std::string_view eventName, std::string_view context) {
    if (!AreCustomEventsDisabled()) OrbennaManager::SendEvent(eventName, context);
}

void Orbenna::SendEvent(std::string_view eventName, int level, int stage, std::string_view context) {
    if (!AreCustomEventsDisabled()) OrbennaManager::SendEvent(eventName, level, stage, context);
}

void Orbenna::LogException(std::string_view exception, std::string_view stackTrace) {
    OrbennaDebug::LogCallback(exception, stackTrace, LogLevel::Exception);
}

// The banner calls go directly to the unit, without passing through `Started()` as fullscreen
// requests do.
void Orbenna::ShowBanner() { OrbennaAds::Banner().ShowBanner(); }

void Orbenna::HideBanner() { OrbennaAds::Banner().HideBanner(); }

void Orbenna::StopBannerAutoRefresh() { OrbennaAds::Banner().StopBannerAutoRefresh(); }

void Orbenna::StartBannerAutoRefresh() { OrbennaAds::Banner().StartBannerAutoRefresh(); }

bool Orbenna::InterstitialAvailable(std::string_view placement) { return OrbennaAds::InterstitialAvailable(placement); }

bool Orbenna::ShowInterstitial(std::string_view placement, Action closed) {
    return OrbennaAds::ShowInterstitial(placement, std::move(closed));
}

bool Orbenna::RewardedAvailable(std::string_view placement) { return OrbennaAds::RewardedAvailable(placement); }

void Orbenna::ShowRewarded(std::string_view placement, std::function<void(bool)> result) {
    OrbennaAds::ShowRewarded(placement, std::move(result));
}

void Orbenna::RewardedButtonActive(std::string_view placement) {
    // Before the mediation has started `RewardedAvailable` is false, so a button shown that early
    // is reported as "rew_nofill".
    OrbennaManager::SendAdEvent(RewardedAvailable(placement) ? "rew_pre" : "rew_nofill", placement, placement, true);
}

void Orbenna::ShowRatePopup() { OrbennaPlatformManager::showRatePopup(); }

void Orbenna::ShowGDPRPopup() { GdprPopup::ShowPopup(); }

}
