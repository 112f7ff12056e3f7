/*
 * Carries an interstitial from request to end, with or without a countdown. A request stores its
 * placement and callback; the countdown, if there is one, runs in Update and its Finished event
 * leads to the same ShowInterAd that an immediate request calls directly. Each ad that starts ends
 * in OnInterstitialEnded, which frees the player for the next request. Show and ShowImmediate do
 * not test for a running ad, so callers must ask CanShowNewAd first.
 */
#include "GameCore/Core/AnalyticsAndAdvertisement/InterstitialPlayer.h"

#include "GameCore/UI/Indicators/InterstitialTimerDisplay.h"
#include "GameModules/Core/LevelsService/LevelsService.h"
#include "Orbenna/Orbenna.h"

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

using namespace Engine;

InterstitialPlayer::InterstitialPlayer(Ref<Kestrune::Modules::Levels::ILevelsService> levelsService,
                                       float timeBeforeShowAd, Action invokeAdStarted, Action invokeAdEnded)
    : _levelsService(levelsService),
      _timeBeforeShowAd(timeBeforeShowAd),
      _delayTimer(timeBeforeShowAd),
      _invokeAdStarted(std::move(invokeAdStarted)),
      _invokeAdEnded(std::move(invokeAdEnded)) {}

void InterstitialPlayer::Initialize() {
    _delayTimer.Finished.Add(this, &InterstitialPlayer::OnTimerFinished);
    _levelsService->StartedLoadingLevel.Add(this, &InterstitialPlayer::OnStartedLoadingLevel);
}

void InterstitialPlayer::Update(float deltaTime) {
    if (!_isShowingTimer || _isChangingScene) return;
    _delayTimer.Update(deltaTime);
    if (_interstitialTimerDisplay) _interstitialTimerDisplay->SetTimeLeft(_delayTimer.TimeLeft(), _timeBeforeShowAd);
}

void InterstitialPlayer::SetTimerDisplay(Ref<UI::InterstitialTimerDisplay> display) {
    _interstitialTimerDisplay = display;
    // A new widget means the new scene is ready, so countdowns may advance again.
    _isChangingScene = false;
}

void InterstitialPlayer::Show(std::string_view placement, Action callback) {
    _placementToShow = placement;
    _callback = std::move(callback);
    if (_interstitialTimerDisplay) _interstitialTimerDisplay->Show();
    // Refilled on each request, so a countdown starts from the full time whatever an earlier one
    // left.
    _delayTimer.SetTimeLeft(_timeBeforeShowAd);
    _isShowingTimer = true;
}

void InterstitialPlayer::ShowImmediate(std::string_view placement, Action callback) {
    _placementToShow = placement;
    _callback = std::move(callback);
    ShowInterAd();
}

void InterstitialPlayer::OnTimerFinished() {
    if (_interstitialTimerDisplay) _interstitialTimerDisplay->Hide();
    ShowInterAd();
}

void InterstitialPlayer::OnStartedLoadingLevel() {
    _isChangingScene = true;
    // The load cancels a running countdown, so its ad cannot open over the next scene and
    // CanShowNewAd does not stay false.
    _isShowingTimer = false;
    _delayTimer.ResetToLastSetTime();
}

void InterstitialPlayer::ShowInterAd() {
    _isShowingTimer = false;
    _invokeAdStarted();
    // Set before the SDK is called, because an end reported from inside that call would otherwise
    // be ignored.
    _inAd = true;
    bool isShown = false;
    Guarded([&] {
        isShown = OrbennaSpace::Orbenna::ShowInterstitial(std::string(_placementToShow),
                                                          [self = Ref<InterstitialPlayer>(this)] {
                                                              if (self) self->OnInterstitialEnded();
                                                          });
    });
    // The SDK may refuse without calling back, which must not bar every later ad.
    if (!isShown) OnInterstitialEnded();
}

void InterstitialPlayer::OnInterstitialEnded() {
    // The end can be reached through the SDK's callback and through the refusal path; whichever
    // comes first clears the flag and the other does nothing.
    if (!std::exchange(_inAd, false)) return;
    _placementToShow.clear();
    // Taken out of the field before anything is called, so a callback that requests another ad
    // does not have its new request wiped here.
    const Action callback = std::exchange(_callback, {});
    _invokeAdEnded();
    if (callback) callback();
}

}
