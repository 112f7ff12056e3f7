#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class RectTransform;
}

namespace Kestrune::SafeArea {

/// The part of the screen that neither a cut-out nor the banner ad at the bottom covers, as anchors from 0 to 1.
namespace SafeArea {

/// Runs before the first scene loads; it computes again only when the screen has changed.
void Refresh();
Engine::Vector2 AnchorMin();
Engine::Vector2 AnchorMax();
/// A standard banner's height on this screen, in pixels.
int CalculateBannerHeight();

}

/// Fits its rectangle to the safe area, once, when it is created.
class SafeAreaLayout final : public Engine::Component {
    void OnCreate() override;

    Engine::Ref<Engine::RectTransform> safeContent;
};

/// Shows the safe area and the strips above and below it, for checking.
class SafeAreaVisualizer final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    Engine::Ref<Engine::RectTransform> safeAreaPanel;
    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<Engine::RectTransform> bottomPanel;
};

}
