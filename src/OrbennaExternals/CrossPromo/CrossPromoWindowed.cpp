/*
 * Keeps a small tile in step with the game that the manager has chosen. While enabled it listens
 * for the ready and not-available events, and each refresh takes the title and the video from the
 * current game or hides the content. A tap on either button raises the event that opens the full
 * window.
 */
#include "OrbennaExternals/CrossPromo/CrossPromoWindowed.h"

#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"
#include "Engine/Video/VideoPlayer.h"
#include "Orbenna/Orbenna.h"
#include "OrbennaExternals/CrossPromo/CrossPromoEvents.h"
#include "OrbennaExternals/CrossPromo/CrossPromoHelpers.h"

namespace Kestrune::OrbennaExternals::CrossPromo {

using namespace Engine;

void CrossPromoWindowed::Describe(Fields& field) {
    field("content", content);
    field("videoPlayer", videoPlayer);
    field("videoTitle", videoTitle);
    field("videoButton", videoButton);
    field("playButton", playButton);
    field("crossPromoItem", crossPromoItem);
}

void CrossPromoWindowed::OnEnable() {
    // The last game may have been taken while the widget was not listening.
    if (!CrossPromoManager::CurrentCrossPromoItem()) HideContent();
    StartRoutine(UpdateCrossPromo());
    videoButton->Clicked.Add(this, &CrossPromoWindowed::OnPlayNowButtonClicked);
    playButton->Clicked.Add(this, &CrossPromoWindowed::OnPlayNowButtonClicked);
    CrossPromoEvents::Get().OnNotAvailable.Add(this, &CrossPromoWindowed::HideContent);
    CrossPromoEvents::Get().OnReadyToShow.Add(this, &CrossPromoWindowed::Refresh);
}

// Undoes each subscription of OnEnable, so that enabling the tile again does not leave a handler
// registered twice.
void CrossPromoWindowed::OnDisable() {
    videoButton->Clicked.Remove(this);
    playButton->Clicked.Remove(this);
    CrossPromoEvents::Get().OnNotAvailable.Remove(this);
    CrossPromoEvents::Get().OnReadyToShow.Remove(this);
}

// If the manager stays off for the run, the wait does not end and the content stays hidden, as
// OnEnable found no current game.
Routine CrossPromoWindowed::UpdateCrossPromo() {
    co_await Until(CrossPromoManager::Initialized);
    const CrossPromoData& data = CrossPromoManager::GetCrossPromoData();
    if (data.windowedEnabled && OrbennaLevel() >= data.showWindowedAfterLevel) Refresh();
}

void CrossPromoWindowed::Show() {
    if (CrossPromoManager::CurrentCrossPromoItem()) GetSceneObject().SetActive(true);
}

void CrossPromoWindowed::Refresh() {
    if (!CrossPromoManager::CurrentCrossPromoItem()) return HideContent();
    SetTitle();
    SetVideo();
    ShowContent();
}

void CrossPromoWindowed::SetTitle() {
    if (const CrossPromoItem* item = CrossPromoManager::CurrentCrossPromoItem())
        videoTitle->SetText(CrossPromoExtensions::GetShortTitle(item->title));
}

// The suffix has to match the one in CrossPromoResourcesSetter::FetchCreative: the creative name
// "rocket" gives "rocket_video.mp4" in both.
void CrossPromoWindowed::SetVideo() {
    if (const CrossPromoItem* item = CrossPromoManager::CurrentCrossPromoItem())
        CrossPromoFileManager::LoadVideo(*videoPlayer, item->creativeName + "_video.mp4");
}

// Raises the event directly instead of calling CrossPromoManager::Show, so no "crosspromo_shown"
// is sent, and the next timed show is not put off.
void CrossPromoWindowed::OnPlayNowButtonClicked() {
    const CrossPromoItem* item = CrossPromoManager::CurrentCrossPromoItem();
    if (!item) return;
    OrbennaSpace::Orbenna::SendEvent("crosspromo_windowed_clicked", item->packageName);
    CrossPromoEvents::ShowWindowImmediately();
}

}
