#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

/// The looping ornaments of the offer windows. They move in real time, since the game stands still behind them. A cycle
/// takes a second to an hour, and the first wait at most half a minute, whatever the asset says.
namespace Kestrune::OrbennaExternals {

/// Turns its object for as long as it is enabled.
class Rotator final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _turn.Kill(); }
    void Turn();

    Engine::Vector3 axis{};   // full turns about each axis in one cycle
    Engine::Vector2 time{1};  // the range of a cycle's seconds
    Engine::Curve curva{Engine::Ease::Linear};
    Engine::Tween _turn;
};

/// Swells and shrinks its object for as long as it is enabled.
class UpDownScaler final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    void OnEnable() override { StartRoutine(Pulse()); }
    void OnDisable() override;
    Engine::Routine Pulse();

    Engine::Vector2 randomStartTime{};  // the range of the first wait, in scaled seconds
    Engine::Vector3 scaleAmplitude{};
    float scaleTime = 1;  // seconds up and down again
    Engine::Curve ease{Engine::Ease::InOutSine};
    Engine::Vector3 startScale{1};
    Engine::Vector3 finishScale{1};
};

}
