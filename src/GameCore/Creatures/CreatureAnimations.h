#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/RangeFloat.h"

namespace Tolvane2::Creatures {

/// Has a rider taunt or show off every now and then.
class CreatureAnimations final : public Engine::Component {
public:
    /// The wait for the next one starts over.
    void PlayRandomAnimation();
    /// Draws a new wait; the multiplier has no effect.
    void ResetTimer(float /*multiplier*/ = 1) { _timer = _intervalRange.RandomValue(); }

private:
    void Describe(Engine::Fields& field) override;
    void OnEnable() override { ResetTimer(); }
    void OnUpdate() override;

    Engine::Ref<Engine::Animator> _animator;
    Helpers::RangeFloat _intervalRange{4, 10};  // seconds
    std::vector<std::string> _triggerActions{"Action1", "Action2"};

    float _timer = 0;
};

}
