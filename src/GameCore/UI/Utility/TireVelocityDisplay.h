#pragma once

#include <vector>

#include "Engine/Math/Math.h"
#include "GameCore/Forward.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"

namespace Tolvane2::UI::Utility {

/// The speedometer that floats beside the rolling tire, joined to it by a line. It turns red while the tire is too slow
/// to live.
class TireVelocityDisplay final : public Engine::Component {
public:
    void Construct(Engine::Ref<Tires::Tire> tire, Engine::Ref<MainCanvas> mainCanvas);
    void UpdateColor(float speed);
    /// `newPosition` is the label's, on the canvas.
    void UpdateLineToTire(Engine::Vector2 newPosition);
    void UpdateIsVisible();

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnLateUpdate() override;
    void FollowTire();

    Engine::Ref<Engine::RectTransform> _displayRect;
    Engine::Ref<Displayer::BaseDisplayer> _displayer;
    Engine::Vector2 _offsetFromTire{-100, 200};        // canvas units
    Engine::Vector3 _worldOffsetFromTire{0, 0.5f, 0};  // where the line ends: metres in the tire's spin-free frame
    float _positionSmoothTime = 0.1f;
    float _lineSmoothTime = 0.2f;
    Engine::Ref<Engine::Text> _label;
    float _multiplier = 3;  // from m/s to the number shown
    Engine::Ref<Engine::RectTransform> _lineToTire;
    float _colorLerpSpeed = 3;  // per second
    std::vector<Engine::Ref<Engine::Graphic>> _itemsToColor;

    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<MainCanvas> _mainCanvas;
    Engine::Color _currentColor = Engine::WHITE;
    Engine::Vector2 _velocity{0};
    float _angleVelocity = 0;
    float _distanceVelocity = 0;
};

}
