#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class ParticleSystem;
class Text;
}

namespace Kestrune::OrbennaExternals {

class OfferWindowAnimation;

/// The pop-up of an offer: a reward, a button that accepts and one that closes. The game is frozen and mute while it is
/// open, so all its times are real seconds. Accepting hides both buttons; the offer's manager then closes the window.
class OfferWindow : public Engine::Component {
public:
    void Show(float delay) { StartRoutine(ShowRoutine(delay)); }
    void Hide();
    /// From the freeze until `Hide`.
    bool IsOpen() const { return _isOpen; }
    void SetRewardAmountText();

protected:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;

    void HideButtons();
    /// Plays the reward's effect, then hides the window.
    void PlayReward() { StartRoutine(ReceiveRewardRoutine()); }

    virtual int Reward() const = 0;
    virtual float CloseButtonDelay() const = 0;
    virtual Engine::Button& AcceptButton() const = 0;
    /// When a show is asked for, before its delay.
    virtual void FillTexts() { SetRewardAmountText(); }
    /// Just before the game is frozen.
    virtual void OnOpening() = 0;
    /// Gives the game its time back.
    virtual void OnClosing() = 0;

    Engine::Ref<Engine::CanvasGroup> content;
    Engine::Ref<Engine::CanvasGroup> background;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::ParticleSystem> getRewardEffect;  // plays when its object is shown

private:
    Engine::Routine ShowRoutine(float delay);
    Engine::Routine ShowCloseButtonRoutine();
    Engine::Routine ReceiveRewardRoutine();
    void ShowCloseButton();
    void SetGroupsActive(bool areActive);

    Engine::Ref<OfferWindowAnimation> windowAnimation;
    Engine::Ref<Engine::Text> rewardText;
    std::string rewardTextFormat = "+{0}";
    Engine::Ref<Engine::Transform> rewardIconHolder;
    Engine::RoutineHandle showCloseButtonRoutine;
    bool _isOpen = false;
    float _initialAudioVolume = 1;  // 0 for a player who has switched the sound off
};

}
