#pragma once

#include "Engine/Scene/Component.h"

namespace Tolvane2::Tires {

class Tire;

/// Lets the camera feel the tire: a rumble at high speed, and jolts for landings and impacts. Speeds are m/s.
class TireCameraShaking final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;
    void Jolt(float power, float seconds) const;
    void OnImpact(Tire& tire, float strength) const;

    Engine::Ref<Tire> _tire;
    float _speedToStartShake = 18;
    float _maxSpeedToMaxShake = 25;
    float _maxSpeedCameraShake = 1;
    float _landShakePower = 1;  // for each second in the air
    float _maxLandShakePower = 10;
    float _landShakeTime = 0.1f;
    float _minImpactToStartShake = 3;
    float _maxImpactToStartShake = 15;
    float _minImpactShakePower = 1;
    float _maxImpactPowerShake = 15;
    float _impactShakeTime = 0.2f;
};

}
