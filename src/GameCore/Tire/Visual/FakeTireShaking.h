#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Tolvane2::Tires {

class Tire;

/// Swings the model aside after a loss of speed or a landing, and a little at top speed.
class FakeTireShaking final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;
    void Accumulate(float difference);
    void Reset();

    Engine::Ref<Tire> _tire;
    Engine::Vector3 _maxShakingRotation{0, 10, 0};  // degrees
    float _maxAccumulatedDifference = 10;           // m/s
    float _rotationSmoothSpeed = 0.3f;              // smoothing time, seconds
    float _velocityChangeMultiplier = 1;
    float _shakingDecoy = 1;  // lost per second
    float _landVelocityMultiplier = 2;
    float _constantDifferenceAboveSpeed = 2;
    float _maxAboveSpeedToConstantShake = 19;
    float _velocity = 0;
    float _currentAccumulatedDifference = 0;
    float _targetAccumulatedDifference = 0;
    float _previousFrameVelocityMagnitude = 0;
};

}
