#pragma once

#include "Engine/Scene/Transform.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tires {

/// A dark patch on the ground right under the tire, which fades as the tire lifts off. Lengths are metres.
class ContactShadow final : public Engine::Component {
public:
    static constexpr float RAY_LENGHT = 2;

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    Engine::Ref<Engine::Transform> _tire;
    Engine::Ref<Engine::SpriteRenderer> _shadow;
    float _offsetFromGround = 0.05f;
    float _distanceToFullFade = 1;
    Engine::Quaternion _additionalRotation = Engine::Euler(-90, 0, 0);
    Engine::Color _startColor;
    float _originalDistanceFromOrigin = 0;
};

}
