#pragma once

#include "Engine/Math/Curve.h"
#include "Engine/Scene/Transform.h"

namespace Tolvane2::PickUps {

/// Spins a pick-up's model and makes it throb.
class StarRotate final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnStart() override { _initialScale = GetTransform().LocalScale(); }
    void OnUpdate() override;

    Engine::Ref<Engine::Transform> _transformTarget;
    Engine::Vector3 _rotationSpeed{0, 70, 0};  // degrees per second
    Engine::Curve _scaleCurve = Engine::Curve::Linear(0, 1, 1, 2);
    float _scaleDuration = 2;  // seconds for one pass of the curve

    float _elapsedTime = 0;
    Engine::Vector3 _initialScale{1};
};

}
