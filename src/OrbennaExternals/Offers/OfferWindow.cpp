/*
 * Runs an offer window from opening to reward while the game stands still and silent behind it.
 * `ShowRoutine` freezes and mutes the game, then starts the animation, whose callbacks switch the
 * groups on and begin the wait for the close button. `Hide` ends both the plain closing and the
 * reward scene. The waits count real seconds, since game time does not move meanwhile.
 */
#include "OrbennaExternals/Offers/OfferWindow.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/Ui.h"
#include "OrbennaExternals/Offers/OfferWindowAnimation.h"

namespace Kestrune::OrbennaExternals {

using namespace Engine;

namespace {

constexpr float REWARD_PANEL_IN_SECONDS = 0.5f;
constexpr float SECONDS_BEFORE_REWARD = 1;
constexpr float REWARD_SECONDS = 1;

}

void OfferWindow::Describe(Fields& field) {
    field("windowAnimation", windowAnimation);
    field("content", content);
    field("background", background);
    field("closeButton", closeButton);
    field("rewardText", rewardText);
    field("rewardTextFormat", rewardTextFormat);
    field("rewardIconHolder", rewardIconHolder);
    field("getRewardEffect", getRewardEffect);
}

void OfferWindow::OnStart() {
    SetGroupsActive(false);
    closeButton->Clicked.Add(this, &OfferWindow::Hide);
}

// The format is a described field, known only at run time, hence `fmt::runtime`. With "+{}" a
// reward of 50 reads "+50".
void OfferWindow::SetRewardAmountText() { rewardText->SetText(fmt::format(fmt::runtime(rewardTextFormat), Reward())); }

Routine OfferWindow::ShowRoutine(float delay) {
    FillTexts();
    co_await RealSeconds(delay);

    // Must precede the stop of time, so that a derived window can still save the game's own time
    // scale.
    OnOpening();
    Audio& audio = World::Get<Audio>();
    // The volume is saved only when the window was not open yet. A repeated show would read the 0
    // set below, and `Hide` would then leave the game mute.
    if (!std::exchange(_isOpen, true)) _initialAudioVolume = audio.MasterVolume();
    Time::SetTimeScale(0);
    audio.SetMasterVolume(0);

    AcceptButton().GetSceneObject().SetActive(true);
    getRewardEffect->GetSceneObject().SetActive(false);
    rewardIconHolder->GetSceneObject().SetActive(true);
    windowAnimation->AnimateRewardPanel(0, 1, REWARD_PANEL_IN_SECONDS);
    windowAnimation->Show([this] { SetGroupsActive(true); }, [this] { ShowCloseButton(); });
}

void OfferWindow::Hide() {
    OnClosing();
    // A window that opened behind an ad has saved the ad's silence. What the ad has put back since then is left alone.
    Audio& audio = World::Get<Audio>();
    if (std::exchange(_isOpen, false) && audio.MasterVolume() == 0) audio.SetMasterVolume(_initialAudioVolume);
    // The groups stay active until the closing animation calls back, or it would have nothing to
    // show.
    windowAnimation->Hide({}, [this] { SetGroupsActive(false); });
}

void OfferWindow::HideButtons() {
    // A wait still running would bring the close button back after it has been hidden here.
    showCloseButtonRoutine.Stop();
    closeButton->GetSceneObject().SetActive(false);
    AcceptButton().GetSceneObject().SetActive(false);
}

void OfferWindow::ShowCloseButton() {
    // A repeated show starts the delay anew instead of leaving two waits running.
    showCloseButtonRoutine.Stop();
    showCloseButtonRoutine = StartRoutine(ShowCloseButtonRoutine());
}

Routine OfferWindow::ShowCloseButtonRoutine() {
    closeButton->GetSceneObject().SetActive(false);
    co_await RealSeconds(CloseButtonDelay());
    closeButton->GetSceneObject().SetActive(true);
}

Routine OfferWindow::ReceiveRewardRoutine() {
    co_await RealSeconds(SECONDS_BEFORE_REWARD);
    getRewardEffect->GetSceneObject().SetActive(true);
    windowAnimation->AnimateRewardPanel(1, 0, REWARD_SECONDS);
    rewardIconHolder->GetSceneObject().SetActive(false);
    // Lasts as long as the panel's fade, so the window begins to close about two seconds after the
    // routine starts: one before the effect and one for the fade.
    co_await RealSeconds(REWARD_SECONDS);
    Hide();
}

void OfferWindow::SetGroupsActive(bool areActive) {
    content->GetSceneObject().SetActive(areActive);
    background->GetSceneObject().SetActive(areActive);
}

}
