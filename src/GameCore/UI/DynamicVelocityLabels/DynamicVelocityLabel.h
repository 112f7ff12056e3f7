#pragma once

#include <functional>
#include <string>

#include "Engine/Math/Math.h"
#include "GameCore/Forward.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"

namespace Tolvane2::UI::DynamicVelocityLabels {

/// A label near the tire that pops up and counts for as long as a stunt lasts. A break too short for it to hide does
/// not start the count anew. `DynamicTireLabels` constructs and updates it.
class DynamicVelocityLabel final : public Engine::Component {
public:
    void Construct(std::function<bool()> getIsActive, Engine::Ref<Tires::Tire> tire,
                   Engine::Ref<MainCanvas> mainCanvas);
    void Initialize();
    void UpdateVelocity(float deltaTime);
    void HideImmediate() { _displayer->HideImmediate(); }

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void FollowTire();

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Displayer::BaseDisplayer> _displayer;
    std::string _amountPrefix = "+";
    Engine::Ref<Engine::Text> _amountLabel;
    float _multiplier = 25;              // per second
    Engine::Vector2 _offsetFromTire{0};  // canvas units
    float _smoothTime = 0.1f;

    std::function<bool()> _getIsActive;
    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<MainCanvas> _mainCanvas;
    Engine::Vector2 _velocity{0};
    bool _isHidden = false;
    bool _hideStarted = false;
    float _value = 0;
};

}
