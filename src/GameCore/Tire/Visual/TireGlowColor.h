#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Tolvane2::Tires {

class Tire;

/// Heats the tire's rim light up while it is fast, and cools it quickly when it is not.
class TireGlowColor final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnStart() override { _currentColor = _originalColor; }
    void OnUpdate() override;

    Engine::Ref<Tire> _tire;
    Engine::Color _originalColor = Engine::WHITE;
    Engine::Color _glowColor{1, 0, 0, 1};
    float _velocityToStartGlow = 18;  // m/s
    float _glowSpeed = 0.1f;          // per second, for each m/s above that
    float _glowStopSpeed = 5;         // per second
    Engine::Color _currentColor;
};

}
