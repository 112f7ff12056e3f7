/*
 * Declares the promotion window and its animation settings on top of the shared offer window,
 * whose overrides supply the texts, the reward, the close button's delay and the button that
 * accepts the offer.
 */
#pragma once

#include "OrbennaExternals/Offers/Decorations.h"
#include "OrbennaExternals/Offers/OfferWindow.h"
#include "OrbennaExternals/Offers/OfferWindowAnimation.h"

namespace Engine {
class VideoPlayer;
}

namespace Kestrune::OrbennaExternals::CrossPromo {

using OrbennaExternals::Rotator;
using OrbennaExternals::UpDownScaler;

// Adds no behaviour of its own; it only passes its settings to the base.
class CrossPromoWindowAnimation final : public OfferWindowAnimation {
public:
    CrossPromoWindowAnimation()
        : OfferWindowAnimation({.showDelay = 0.5f, .rewardPanelDelay = 0.5f, .deactivatesFadedGroups = true}) {}
};

/// The promoted game's window, with its video. It leaves the game at full speed, whatever it was before.
class CrossPromoUI final : public OfferWindow {
public:
    /// Makes the player's picture white.
    static void ClearOutRenderTexture(Engine::VideoPlayer& player);

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    void OnStart() override;
    // Clears here as well as in OnClosing, so a window destroyed while open also leaves a white
    // picture.
    void OnDestroy() override { ClearOutRenderTexture(*videoPlayer); }

    int Reward() const override;
    float CloseButtonDelay() const override;
    // Dereferenced without a check, so playNowButton has to be assigned before the base asks for
    // it.
    Engine::Button& AcceptButton() const override { return *playNowButton; }
    void FillTexts() override;
    void OnOpening() override;
    void OnClosing() override;
    Engine::Routine HideAfterAFrame();

    Engine::Ref<Engine::Button> playNowButton;
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> descriptionText;
    Engine::Ref<Engine::CanvasGroup> rewardWindow;
};

}
