#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"

namespace Fenwarrow::UI::CharacterUI {

/// Reports a long press on its rectangle, once a press. It counts real time.
class HoldButton final : public Engine::Component,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler {
public:
    Engine::Event<HoldButton&> ButtonHeld;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void StopHoldTimer() { _isHolded = false; }

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    float _holdTime = 5;  // seconds
    float _passedTime = 0;
    bool _isHolded = false;
};

}
