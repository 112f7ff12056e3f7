#pragma once

#include "Engine/Math/Curve.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI {

/// Flashes the screen when the tire hits something hard. An impact's power is the speed that it cost, in m/s.
class ImpactVisual final : public Engine::Component {
public:
    void Construct(Engine::Ref<Tires::Tire> tire) { _tire = tire; }
    void OnImpactDetected(Tires::Tire& tire, float impactPower);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _minImpactToStart = 5;
    float _maxImpactToMax = 10;
    float _minAlpha = 0.5f;
    float _maxAlpha = 1;
    Engine::Curve _alphaCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};
    float _animationTime = 0.4f;  // seconds

    Engine::Ref<Tires::Tire> _tire;
    float _passedTime = 1000;  // long over
    float _targetAlpha = 0;
};

}
