/*
 * Declares the community offer's window and its animation settings. The shared `OfferWindow` runs
 * the opening and closing and asks this class for the reward, the close button's delay and the
 * accept button.
 */
#pragma once

#include "OrbennaExternals/Offers/Decorations.h"
#include "OrbennaExternals/Offers/OfferWindow.h"
#include "OrbennaExternals/Offers/OfferWindowAnimation.h"

namespace Kestrune::OrbennaExternals::Discord {

using OrbennaExternals::Rotator;
using OrbennaExternals::UpDownScaler;

// The window itself switches its content and background off, in the callback that it hands to the
// animation's `Hide`.
class DiscordWindowAnimation final : public OfferWindowAnimation {
public:
    DiscordWindowAnimation()
        : OfferWindowAnimation({.showDelay = 0.1f, .rewardPanelDelay = 0, .deactivatesFadedGroups = false}) {}
};

/// The community offer's window. It leaves the game at the speed that it had when the window opened.
class DiscordUI final : public OfferWindow {
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    void OnStart() override;

    int Reward() const override;
    float CloseButtonDelay() const override;
    Engine::Button& AcceptButton() const override { return *discordButton; }
    void OnOpening() override;
    void OnClosing() override;
    void OnDiscordButtonClicked();

    Engine::Ref<Engine::Button> discordButton;
    // Saved at the opening and put back at closing if time still stands.
    float _initialTimeScale = 1;
};

}
