/*
 * Ties the shared offer window to the community offer's events and settings. The manager or the
 * game raises a show event, with or without the configured delay, and the Join button passes the
 * click on to the manager, whose hide event starts the reward scene.
 */
#include "OrbennaExternals/Discord/DiscordUI.h"

#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/Ui.h"
#include "OrbennaExternals/Discord/DiscordEvents.h"
#include "OrbennaExternals/Discord/DiscordManager.h"

namespace Kestrune::OrbennaExternals::Discord {

using namespace Engine;

namespace {

// Before the remote record is read, default settings stand in, with no delays and a reward of 0.
DiscordData Settings() { return DiscordManager::GetDiscordData().value_or(DiscordData()); }

}

void DiscordUI::Describe(Fields& field) {
    OfferWindow::Describe(field);
    field("discordButton", discordButton);
}

void DiscordUI::OnCreate() {
    content->SetAlpha(0);
    getRewardEffect->GetSceneObject().SetActive(false);
}

void DiscordUI::OnStart() {
    OfferWindow::OnStart();
    DiscordEvents& events = DiscordEvents::Get();
    events.OnShowWindowWithDelay.Add(this, [this] { Show(Settings().delayBeforeShow); });
    events.OnShowWindowImmediately.Add(this, [this] { Show(0); });
    events.OnHideWindow.Add(this, [this] { PlayReward(); });
    discordButton->Clicked.Add(this, &DiscordUI::OnDiscordButtonClicked);
}

int DiscordUI::Reward() const { return Settings().reward; }

float DiscordUI::CloseButtonDelay() const { return Settings().showCloseButtonAfterTime; }

void DiscordUI::OnOpening() {
    closeButton->GetSceneObject().SetActive(false);
    // Runs just before the window stops time. A second opening of an open window would find the
    // scale at 0, and saving that would keep the game frozen after closing.
    if (!IsOpen()) _initialTimeScale = Time::TimeScale();
}

void DiscordUI::OnClosing() {
    // Behind an ad it has saved the ad's standstill, which the ad may have ended since.
    if (Time::TimeScale() == 0) Time::SetTimeScale(_initialTimeScale);
}

void DiscordUI::OnDiscordButtonClicked() {
    HideButtons();
    DiscordEvents::JoinButtonClicked();
}

}
