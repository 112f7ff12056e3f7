/*
 * Turns the screen's safe rectangle, in pixels, into anchors and keeps them in one shared state.
 * `Refresh` is the way in: it compares the screen with the stored values and recalculates on a
 * difference. The layout reads the anchors once, while the visualizer refreshes them on each
 * update.
 */
#include "GameModules/UI/SafeArea/SafeArea.h"

#include "Engine/Core/Screen.h"
#include "Engine/Engine.h"
#include "Engine/UI/RectTransform.h"

namespace Kestrune::SafeArea {

using namespace Engine;

namespace {

/// The screen's orientation follows from its size here, so it needs no record of its own.
struct State final : Object {
    Rect LastSafeArea;
    Vector2 LastScreenSize{0};
    Vector2 AnchorMin{0};
    Vector2 AnchorMax{0};
};

// Expects `LastScreenSize` to be current, as it divides by it. With a height of 2400, an area
// starting at 0 and a banner of 216 pixels, the lower anchor is 216 / 2400 = 0.09.
void CalculateSafeArea(State& state, Rect area) {
    state.LastSafeArea = area;
    const Vector2 min = (area.min + Vector2(0, SafeArea::CalculateBannerHeight())) / state.LastScreenSize;
    const Vector2 max = area.Max() / state.LastScreenSize;
    // A negative result leaves the former anchors in place.
    if (min.x < 0 || min.y < 0 || max.x < 0 || max.y < 0) return;
    state.AnchorMin = min;
    state.AnchorMax = max;
}

/// Computed on first use too, for scenes that are run without the start-up hooks.
const State& Computed() {
    if (!World::Find<State>()) SafeArea::Refresh();
    return World::Get<State>();
}

void Span(RectTransform& rect, Vector2 min, Vector2 max) {
    rect.SetAnchorMin(min);
    rect.SetAnchorMax(max);
}

}

void SafeArea::Refresh() {
    auto& state = World::Get<State>();
    const auto& screen = World::Get<Screen>();
    if (screen.SafeArea() == state.LastSafeArea && screen.Size() == state.LastScreenSize) return;
    // Must come before the calculation, which divides by the stored size.
    state.LastScreenSize = screen.Size();
    CalculateSafeArea(state, screen.SafeArea());
}

Vector2 SafeArea::AnchorMin() { return Computed().AnchorMin; }
Vector2 SafeArea::AnchorMax() { return Computed().AnchorMax; }

int SafeArea::CalculateBannerHeight() {
    const auto& screen = World::Get<Screen>();
    // Pixels per density-independent pixel, with 160 dpi as 1. At 320 dpi the density is 2, so a
    // height of 1280 misses the first limit of 800, meets the second of 1440 and gives 64 * 2 =
    // 128.
    const int density = Clamp(RoundToInt(screen.Dpi() / 160), 0, 100);
    if (screen.Height() <= 400 * density) return 32 * density;
    if (screen.Height() <= 720 * density) return 64 * density;
    if (screen.Height() <= 896 * density) return 72 * density;
    return 96 * density;
}

void SafeAreaLayout::OnCreate() {
    safeContent = RectTransform::Of(*this);
    Span(*safeContent, SafeArea::AnchorMin(), SafeArea::AnchorMax());
}

void SafeAreaVisualizer::Describe(Fields& field) {
    field("safeAreaPanel", safeAreaPanel);
    field("topPanel", topPanel);
    field("bottomPanel", bottomPanel);
}

void SafeAreaVisualizer::OnUpdate() {
    SafeArea::Refresh();
    // The strips span the full width, and the bottom one takes in the banner, because `AnchorMin`
    // already includes it.
    Span(*topPanel, {0, SafeArea::AnchorMax().y}, {1, 1});
    Span(*safeAreaPanel, SafeArea::AnchorMin(), SafeArea::AnchorMax());
    Span(*bottomPanel, {0, 0}, {1, SafeArea::AnchorMin().y});
}

}
