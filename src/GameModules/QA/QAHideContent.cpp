/*
 * Hides and shows content for the QA console by flipping a canvas, a scene object or a graphic's
 * alpha. Each piece registers itself at its start, and ToggleContent then reverses whatever state
 * it finds.
 */
#include "GameModules/QA/QAHideContent.h"

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "GameModules/QA/QAConsole.h"

using namespace Engine;
using Kestrune::DeveloperUtilities::QAConsole;

void QAHideContentBase::OnStart() { QAConsole::RegisterContent(this); }

// Unregistering waits for destruction, not for being switched off, so an object that has hidden
// itself can still be shown again.
void QAHideContentBase::OnDestroy() { QAConsole::UnregisterContent(this); }

void QAHideCanvasContent::Describe(Fields& field) { field("canvas", canvas); }

void QAHideCanvasContent::ToggleContent() {
    Canvas& target = canvas ? *canvas : *GetComponent<Canvas>();
    target.SetEnabled(!target.IsEnabled());
}

void QAHideObjectContent::Describe(Fields& field) { field("content", content); }

void QAHideObjectContent::ToggleContent() {
    SceneObject& target = content ? content->GetSceneObject() : GetSceneObject();
    target.SetActive(!target.IsActiveSelf());
}

void QAHideGraphicElementContent::Describe(Fields& field) { field("maskableGraphic", maskableGraphic); }

void QAHideGraphicElementContent::OnCreate() {
    if (!maskableGraphic) maskableGraphic = GetComponent<Graphic>();
    // Kept before the first toggle, so a graphic at 0.6 goes to 0 and then back to 0.6.
    defaultAlpha = maskableGraphic->Alpha();
}

void QAHideGraphicElementContent::ToggleContent() {
    maskableGraphic->SetAlpha(maskableGraphic->Alpha() > 0 ? 0 : defaultAlpha);
}
