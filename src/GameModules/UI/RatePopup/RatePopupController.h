#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Kestrune::Features::RatePopup {

class IRatePopupProvider {
public:
    virtual ~IRatePopupProvider() = default;
    virtual void ShowRatePopup() = 0;
};

/// Opens the store's own review flow.
class AndroidRatePopupProvider final : public IRatePopupProvider {
public:
    void ShowRatePopup() override;
};

/// Opens the five-star dialog, which leads on to the store's review.
class AndroidCustomRatePopupProvider final : public IRatePopupProvider {
public:
    void ShowRatePopup() override;
};

/// Asks the player to rate the game, once in the life of an install, whatever the answer.
class RatePopupController final : public Engine::Object {
public:
    Engine::Event<> OnRatePopupShown;

    static RatePopupController& Get();
    /// A start-up hook; before it nothing is shown.
    static void Initialize();
    static bool IsRatePopupShown();
    static void ShowRatePopup();

private:
    std::unique_ptr<IRatePopupProvider> ratePopupProvider;
};

/// Shows the prompt after three minutes, and destroys its object once anybody has shown it.
class RatePopupAutoShower final : public Engine::Component {
    void OnEnable() override;
    void OnStart() override { StartRoutine(ShowLater()); }
    void OnDisable() override { RatePopupController::Get().OnRatePopupShown.Remove(this); }
    static Engine::Routine ShowLater();
};

}
