#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tires {
class TireMovement;
enum class TireInputType;
}

namespace Tolvane2::UI {

class HorizontalInputZone;
class TapInputZone;

/// The player's steering, whatever the scheme.
class IGameInput {
public:
    /// While false, the player steers nothing.
    virtual bool InputActive() const = 0;
    virtual void SetInputActive(bool isActive) = 0;
    /// X is -1 for full left to 1 for full right.
    virtual Engine::Vector2 CurrentInput() const = 0;
    virtual bool IsDrifting() const = 0;

protected:
    ~IGameInput() = default;
};

/// Reads the tire's input scheme in every frame and hands the result to its movement. The main canvas gives it the
/// movement, initialises it, and has its object active only during a run.
class JoystickInput final : public Engine::Component, public IGameInput {
public:
    void SetTireMovement(Engine::Ref<Tires::TireMovement> tireMovement) { _tireMovement = tireMovement; }
    void Initialize();
    /// Leaves only this scheme's controls on the screen.
    void ActivateJoystick(Tires::TireInputType type);
    void Activate();
    void Disable();

    bool InputActive() const override { return _inputActive; }
    void SetInputActive(bool isActive) override { _inputActive = isActive; }
    Engine::Vector2 CurrentInput() const override { return _currentInput; }
    bool IsDrifting() const override { return _isDrifting; }

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;
    void Reset(bool isActive);

    Engine::Ref<Engine::Joystick> _oldJoystick;
    Engine::Ref<HorizontalInputZone> _horizontalInputZone;
    Engine::Ref<TapInputZone> _tapInputZone;
    std::vector<Engine::Ref<Engine::Image>> _joysitckParts;  // turn red with the drift
    bool _inputActive = true;

    Engine::Vector2 _currentInput{};
    bool _isDrifting = false;
    Engine::Ref<Tires::TireMovement> _tireMovement;
};

}
