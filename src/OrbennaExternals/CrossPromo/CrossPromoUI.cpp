/*
 * Drives the promotion window from the shared events. Show events open it with or without the
 * configured delay, the play button hands control to the manager, and a hide or reward event leads
 * to its end. The game and the settings are read from the manager when they are needed, since its
 * record arrives only after the SDK is ready.
 */
#include "OrbennaExternals/CrossPromo/CrossPromoUI.h"

#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"
#include "Engine/Video/VideoPlayer.h"
#include "OrbennaExternals/CrossPromo/CrossPromoEvents.h"
#include "OrbennaExternals/CrossPromo/CrossPromoManager.h"

namespace Kestrune::OrbennaExternals::CrossPromo {

using namespace Engine;

void CrossPromoUI::ClearOutRenderTexture(VideoPlayer& player) { player.ClearTarget(WHITE); }

void CrossPromoUI::Describe(Fields& field) {
    OfferWindow::Describe(field);
    field("playNowButton", playNowButton);
    field("videoPlayer", videoPlayer);
    field("titleText", titleText);
    field("descriptionText", descriptionText);
    field("rewardWindow", rewardWindow);
}

void CrossPromoUI::OnCreate() {
    content->SetAlpha(0);
    background->SetAlpha(0);
    // Wiped before the first opening too, so that no leftover picture shows before the video
    // plays.
    ClearOutRenderTexture(*videoPlayer);
}

void CrossPromoUI::OnStart() {
    OfferWindow::OnStart();
    CrossPromoEvents& events = CrossPromoEvents::Get();
    events.OnShowWindowWithDelay.Add(this, [this] { Show(CrossPromoManager::GetCrossPromoData().delayBeforeShow); });
    events.OnShowWindowImmediately.Add(this, [this] { Show(0); });
    events.OnHideWindow.Add(this, [this] { StartRoutine(HideAfterAFrame()); });
    events.OnReceiveReward.Add(this, [this] { PlayReward(); });
    playNowButton->Clicked.Add(this, [this] {
        // The buttons go first, because the event can lead straight to the store and a second tap
        // should not raise it again.
        HideButtons();
        CrossPromoEvents::DownloadButtonClicked();
    });
}

int CrossPromoUI::Reward() const { return CrossPromoManager::GetCrossPromoData().reward; }

float CrossPromoUI::CloseButtonDelay() const { return CrossPromoManager::GetCrossPromoData().showCloseButtonAfterTime; }

void CrossPromoUI::FillTexts() {
    OfferWindow::FillTexts();
    if (const CrossPromoItem* item = CrossPromoManager::CurrentCrossPromoItem()) {
        titleText->SetText(item->title);
        descriptionText->SetText(item->description);
    }
}

void CrossPromoUI::OnOpening() { closeButton->GetSceneObject().SetActive(true); }

void CrossPromoUI::OnClosing() {
    Time::SetTimeScale(1);
    ClearOutRenderTexture(*videoPlayer);
}

// The manager can raise HideWindow from inside the play button's own click, so the window is
// hidden only after that call has returned.
Routine CrossPromoUI::HideAfterAFrame() {
    co_await NextFrame();
    Hide();
}

}
