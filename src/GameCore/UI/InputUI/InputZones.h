#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI {

struct SteeringInput {
    Engine::Vector2 direction{};  // X is -1 for full left to 1 for full right
    bool isDrifting = false;
};

/// Steers by how far from the middle of the screen the finger is. From the middle outwards lie four bands, each a share
/// of half the width: none, growing steering, full steering, and growing drift.
class HorizontalInputZone final : public Engine::Component {
public:
    void Initialize();
    void Activate() { GetSceneObject().SetActive(true); }
    void Disable();
    void ResetHeld() { _isHeld = false; }
    SteeringInput GetInput();

private:
    static constexpr float MIN_DRIFT = 0.3f;

    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    float _verticalInputZoneSize = 0.8f;  // presses above this share of the height are ignored
    float _deadZone = 0.1f;
    float _normalInputZone = 0.4f;
    float _maxNormalInputZone = 0.2f;
    float _driftZone = 0.3f;

    bool _isHeld = false;
    Engine::Vector2 _currentClickPosition{};  // pixels
    Engine::Vector2 _screenSize{};
};

/// Steers by four areas that light up: the upper two turn, the lower two drift, the harder the longer they are held.
class TapInputZone final : public Engine::Component,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler {
public:
    void Initialize();
    void Activate();
    void Disable();
    void ResetHeld();
    SteeringInput GetInput();

    void OnPointerDown(const Engine::PointerEvent& event) override { SetHeld(true, event.position); }
    void OnPointerUp(const Engine::PointerEvent& event) override { SetHeld(false, event.position); }

private:
    using Highlight = Engine::Ref<Displayer::BaseDisplayer>;

    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;
    void OnDisable() override;
    void SetHeld(bool isHeld, Engine::Vector2 position);
    void MeasureArea();
    /// Null lights none.
    void ActivateTurnButton(Highlight button);

    Engine::Ref<Engine::RectTransform> _mainInputZone;
    Highlight _leftTurnButton;
    Highlight _leftDriftButton;
    Highlight _rightTurnButton;
    Highlight _rightDriftButton;
    float _holdTimeToFullDrift = 1;  // seconds

    Engine::Vector2 _screenPixelsSize{};  // the screen's width, and the top edge of the input area
    bool _isHeld = false;
    float _holdTime = 0;
    Engine::Vector2 _currentClickPosition{};
    Highlight _currentTurnButton;
    std::vector<Highlight> _allTurnButtons;  // empty until `Initialize`
};

/// Counts up while it is held and down while it is not, in scaled seconds.
class HoldableButton final : public Engine::Component,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler {
public:
    bool IsHeld() const { return _isHeld; }
    float HoldTime() const { return _holdTime; }
    float MaxHoldTime() const { return _maxHoldTime; }
    void SetMaxHoldTime(float seconds) { _maxHoldTime = seconds; }
    void ResetHeld();

    void OnPointerDown(const Engine::PointerEvent&) override { _isHeld = true; }
    void OnPointerUp(const Engine::PointerEvent&) override { _isHeld = false; }

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    float _maxHoldTime = 1;
    bool _isHeld = false;
    float _holdTime = 0;
};

}
