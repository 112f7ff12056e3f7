#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level {

/// Holds back a set of authored tweens until they are asked for, and plays them together.
class AnimatedObject final : public Engine::Component {
public:
    /// Makes the tweens, the first time only.
    void Initialize();
    void Play();

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override { Initialize(); }

    bool _playOnAwake = false;
    std::vector<Engine::Ref<Engine::TweenAnimation>> _animations;
    bool _initialized = false;
};

}
