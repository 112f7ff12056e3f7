#pragma once

#include "Engine/Scene/Component.h"

namespace Tolvane2::Tires {

class Tire;

/// Spins the tread with the tire's speed: slower than true rolling, which would strobe.
class FakeTireRotating final : public Engine::Component {
public:
    static constexpr float MAX_ANGLE = 360;

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<Tire> _tire;
    float _rotationMultiplierSpeed = 10;  // degrees per metre
    float _xRotation = 0;
};

}
