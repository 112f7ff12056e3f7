/*
 * Puts the game's switches in front of the SDK's ad calls. Interstitial requests pass through
 * CanShowAd and then go to the player, which reports start and end back through the two events
 * raised here. Rewarded ads and the banner go to the SDK without the player. Construct must run
 * before anything that touches the player, since value() throws while it is empty.
 */
#include "GameCore/Core/AnalyticsAndAdvertisement/VesmoroAds.h"

#include "Engine/Engine.h"
#include "Orbenna/Orbenna.h"
#include "Orbenna/SdkTimings.h"

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

using namespace Engine;
using OrbennaSpace::Orbenna;

void VesmoroAds::Describe(Fields& field) { field("_delayBeforeShowInterstitial", _delayBeforeShowInterstitial); }

void VesmoroAds::Construct(Ref<Kestrune::Modules::Levels::ILevelsService> levelsService) {
    // A countdown that never ends would also keep every later interstitial away.
    using namespace OrbennaSpace::SdkTimings;
    _delayBeforeShowInterstitial = BoundedWait(_delayBeforeShowInterstitial, LONGEST_ON_SCREEN);
    // Created after the bounding, because the player takes its wait from this argument and does
    // not look at the field again.
    _interstitialPlayer.emplace(
        levelsService, _delayBeforeShowInterstitial, [this] { InterstitialStarted.Raise(); },
        [this] { InterstitialEnded.Raise(); });
}

void VesmoroAds::Initialize() {
    // A repeated call does nothing; otherwise the player's listeners would be added twice.
    if (!std::exchange(_initialized, true)) _interstitialPlayer.value().Initialize();
}

void VesmoroAds::OnUpdate() {
    // The countdown stands still until the SDK is ready.
    if (Orbenna::initialized()) _interstitialPlayer.value().Update(Time::DeltaTime());
}

void VesmoroAds::ShowBanner() { Orbenna::ShowBanner(); }

void VesmoroAds::SetInterstitialTimerDisplay(Ref<UI::InterstitialTimerDisplay> display) {
    _interstitialPlayer.value().SetTimerDisplay(display);
}

void VesmoroAds::RewardedButtonActive(std::string_view placement) {
    Log::Info("Rewarded Button Active. {}", placement);
    if (Orbenna::initialized()) Orbenna::RewardedButtonActive(placement);
}

void VesmoroAds::ShowRewarded(std::string_view placement, std::function<void(bool)> callback) {
    // Tested before the SDK is asked, so the switch pays even when the SDK has not started.
    if (_disableAdsCheat) return callback(true);
    // No ad to show is answered with false at once, so the caller is not left waiting.
    if (!Orbenna::initialized() || !Orbenna::RewardedAvailable(placement)) return callback(false);
    Orbenna::ShowRewarded(placement, std::move(callback));
}

void VesmoroAds::ShowInterstitialWithTimer(std::string_view placement, Action callback) {
    if (CanShowAd(placement)) _interstitialPlayer.value().Show(placement, std::move(callback));
}

void VesmoroAds::ShowInterstitialImmediate(std::string_view placement, Action callback) {
    if (CanShowAd(placement)) _interstitialPlayer.value().ShowImmediate(placement, std::move(callback));
}

bool VesmoroAds::CanShowAd(std::string_view placement) const {
    // The order matters: the SDK is asked about the placement only once it is initialized.
    // CanShowNewAd turns down a request during a countdown or a running ad, which would otherwise
    // replace the stored callback.
    return !_disableAdsCheat && Orbenna::initialized() && _interstitialPlayer.value().CanShowNewAd() &&
           _interstitialsEnabled && Orbenna::InterstitialAvailable(placement);
}

}
