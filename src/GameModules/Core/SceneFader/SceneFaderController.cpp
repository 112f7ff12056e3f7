/*
 * Guards the loading cover: it passes a request to the chosen animation, blocks the pointer while
 * the cover is in the way, and records the new state at the end. `CanChangeTo` comes first in each
 * request and also drops it when the fader or canvas group is absent.
 */
#include "GameModules/Core/SceneFader/SceneFaderController.h"

#include "Engine/Data/Fields.h"
#include "Engine/UI/Canvas.h"

namespace Kestrune::SceneFader {

using namespace Engine;

void SceneFaderController::Describe(Fields& field) {
    field("androidFader", androidFader);
    field("iosFader", iosFader);
}

void SceneFaderController::OnCreate() {
    canvasGroup = GetComponent<CanvasGroup>();
    fader = androidFader;
}

// `_shown` changes after the callback, so `Shown` still gives false inside it. Until then a `Hide`
// is dropped, while a second `Show` passes the check and reaches the fader again.
void SceneFaderController::Show(Action callback) {
    if (!CanChangeTo(true)) return;
    fader->Show([this, callback = std::move(callback)] {
        if (callback) callback();
        _shown = true;
    });
    canvasGroup->SetBlocksPointer(true);
}

// The pointer is released before the callback, which can therefore count on free input.
void SceneFaderController::Hide(Action callback) {
    if (!CanChangeTo(false)) return;
    fader->Hide([this, callback = std::move(callback)] {
        canvasGroup->SetBlocksPointer(false);
        if (callback) callback();
        _shown = false;
    });
}

void SceneFaderController::ShowImmediately() {
    if (!CanChangeTo(true)) return;
    fader->ShowImmediately();
    canvasGroup->SetBlocksPointer(true);
    _shown = true;
}

void SceneFaderController::HideImmediately() {
    if (!CanChangeTo(false)) return;
    fader->HideImmediately();
    canvasGroup->SetBlocksPointer(false);
    _shown = false;
}

}
