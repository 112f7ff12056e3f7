#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI {

/// Smears the edges of the picture more and more as the tire gets faster. Speeds are m/s.
class SpeedBlur final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;

    float _speedToStartBlur = 19;
    float _maxSpeedToMaxBlur = 30;
    float _maxBlurStrenght = 10;
    Engine::Ref<Engine::Image> _blurImage;  // covers the screen, behind the rest of the interface

    Engine::Ref<Tires::TireMovement> _tire;
    std::shared_ptr<Engine::Material> _blurMaterial;
};

}
