/*
 * Passes a cutscene's calls on to two displayers, one for the bars and one for the fader.
 * `Initialize` must come first, as it sets both up and leaves them hidden.
 */
#include "GameCore/UI/CutsceneCanvas.h"

#include "Engine/Engine.h"
#include "GameCore/UI/Displayers/AnimatedDisplayers.h"

using namespace Engine;

namespace Tolvane2::UI {

void CutsceneCanvas::Initialize() {
    _barsDisplayer->Initialize();
    _faderDisplayer->Initialize();
    _barsDisplayer->HideImmediate();
    _faderDisplayer->HideImmediate();
}

void CutsceneCanvas::ShowBars() { _barsDisplayer->Show(); }

void CutsceneCanvas::HideBars() { _barsDisplayer->Hide(); }

void CutsceneCanvas::ShowBarsImmediate() { _barsDisplayer->ShowImmediate(); }

void CutsceneCanvas::HideBarsImmediate() { _barsDisplayer->HideImmediate(); }

void CutsceneCanvas::ScreenFadeOutWithDelay(float delay, float fadeTime) {
    // Both times are set before `Hide`, which reads them as it starts. `ShowImmediate` comes first
    // too, because the fade begins from the alpha it finds.
    _faderDisplayer->SetDelayBeforeHide(delay);
    _faderDisplayer->SetHideTime(fadeTime);
    _faderDisplayer->ShowImmediate();
    _faderDisplayer->Hide();
}

void CutsceneCanvas::Describe(Fields& field) {
    field("_barsDisplayer", _barsDisplayer);
    field("_faderDisplayer", _faderDisplayer);
    field("_defaultDelay", _defaultDelay);
    field("_defaultFadeTime", _defaultFadeTime);
}

}
