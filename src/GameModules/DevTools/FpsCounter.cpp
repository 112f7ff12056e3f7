/*
 * Measures the frame rate and shows it together with the build's version. The counter keeps the
 * latest frames in a ring buffer and derives three figures from it, which the display reads and
 * colours every frame. The activator is loaded by name, survives scene changes, and switches the
 * counter's object on or off after enough clicks in a screen corner.
 */
#include "GameModules/DevTools/FpsCounter.h"

#include <numeric>

#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Data/Assets.h"
#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"

namespace Kestrune::DeveloperUtilities {

using namespace Engine;

void FpsCounter::Describe(Fields& field) { field("_frameRange", _frameRange); }

void FpsCounter::OnUpdate() {
    // Sized on the first update, so later changes to the range have no effect here. At least one
    // slot keeps the modulo and the division valid.
    if (_fpsBuffer.empty()) _fpsBuffer.resize(static_cast<std::size_t>(std::max(_frameRange, 1)));
    // Unscaled time keeps pauses and slow motion out of the figure.
    _fpsBuffer[_fpsBufferIndex] = TruncateToInt(1 / Time::UnscaledDeltaTime());
    _fpsBufferIndex = (_fpsBufferIndex + 1) % _fpsBuffer.size();

    // The sum is 64-bit so that very high rates can't overflow it.
    _average = static_cast<int>(std::accumulate(_fpsBuffer.begin(), _fpsBuffer.end(), std::int64_t{0}) /
                                std::ssize(_fpsBuffer));
    _highest = std::ranges::max(_fpsBuffer);
    _lowest = std::ranges::min(_fpsBuffer);
}

void FpsDisplay::FPSColor::Describe(Fields& field) {
    field("Color", Color);
    field("MinFPS", MinFPS);
}

void FpsDisplay::Describe(Fields& field) {
    field("_averageLabel", _averageLabel);
    field("_highestLabel", _highestLabel);
    field("_lowestLabel", _lowestLabel);
    field("_fpsColors", _fpsColors);
}

void FpsDisplay::OnUpdate() {
    Display(*_averageLabel, _fpsCounter->AverageFPS());
    Display(*_highestLabel, _fpsCounter->HighestPFS());
    Display(*_lowestLabel, _fpsCounter->LowersFPS());
}

void FpsDisplay::Display(Text& label, int fps) const {
    label.Format("{:02}", Clamp(fps, 0, 999));
    // The first entry reached wins, so entries must run from the highest minimum down: with 60, 30
    // and 0, a rate of 45 takes the second. If none is reached, the label keeps its colour.
    const auto reached = std::ranges::find_if(_fpsColors, [fps](const FPSColor& entry) { return entry.MinFPS <= fps; });
    if (reached != _fpsColors.end()) label.SetColor(reached->Color);
}

void FpsCounterActivator::Initialize() {
    SceneObject& activator = *Instantiate(Assets::LoadByName<SceneObject>("FpsCounterActivator"));
    activator.SetName("[FpsCounterActivator]");
    KeepAcrossScenes(activator);
}

void FpsCounterActivator::Describe(Fields& field) {
    field("fpsCounter", fpsCounter);
    field("clicksNeeded", clicksNeeded);
    field("buttonSize", buttonSize);
}

void FpsCounterActivator::OnUpdate() {
    const Vector2 screen = World::Get<Screen>().Size();
    // Scales with the screen's height: at twice the reference height, a size of 100 becomes 200
    // pixels.
    const Vector2 side(screen.y / Canvas::REFERENCE_SIZE.y * buttonSize);
    // The count goes up only on a click, because the first test cuts the second short. There is no
    // time limit between clicks.
    if (!World::Get<UiSystem>().ImmediateButton({screen - side, side}) || ++_clicks < clicksNeeded) return;
    _clicks = 0;
    fpsCounter->SetActive(!fpsCounter->IsActiveSelf());
}

void VersionDisplay::Describe(Fields& field) { field("_versionLabel", _versionLabel); }

void VersionDisplay::OnStart() { _versionLabel->Format("v{}", World::Get<Application>().Version()); }

}
