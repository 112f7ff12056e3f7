#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI {

/// The cinematic bars and the full-screen fader of a cutscene. The main canvas initialises it; times are seconds.
class CutsceneCanvas final : public Engine::Component {
public:
    void Initialize();

    void ShowBars();
    void HideBars();
    void ShowBarsImmediate();
    void HideBarsImmediate();

    /// Covers the screen at once, and fades the cover away after the delay.
    void ScreenFadeOutWithDelay(float delay, float fadeTime);
    void ScreenFadeOut() { ScreenFadeOutWithDelay(_defaultDelay, _defaultFadeTime); }

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Displayer::BaseDisplayer> _barsDisplayer;
    Engine::Ref<Displayer::CanvasGroupDisplayer> _faderDisplayer;
    float _defaultDelay = 0;
    float _defaultFadeTime = 0.5f;
};

}
