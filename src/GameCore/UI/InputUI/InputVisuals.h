#pragma once

#include "Engine/Math/Curve.h"
#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI {

class IGameInput;
class MainCanvas;

/// Shows where to press for one side, and lights up while the player steers that way. It is gone for good once the
/// player has launched often enough to know.
class InputButtonVisual final : public Engine::Component {
public:
    static constexpr float DEAD_ZONE = 0.1f;

    void Construct(Engine::Ref<IGameInput> gameInput, Engine::Ref<Level::TireLauncher> tireLauncher);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;
    void RecalculateAlpha();

    Engine::Ref<Engine::Image> _image;
    bool _useOnPositiveInput = false;  // the right-hand one
    int _launchesToFullFade = 20;
    Engine::Curve _fadeCurve = Engine::Curve::EaseInOut();  // the alpha, over the share of those launches
    float _colorChangeSpeed = 2;                            // per second
    Engine::Color _defaultColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color _pressedColor = Engine::WHITE;
    Engine::Color _driftColor{1, 0, 0, 1};

    float _alpha = 1;
    Engine::Ref<IGameInput> _gameInput;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
};

/// An arrow beside the tire that shows how hard it is steered to one side, and turns red in a drift.
class InputDirectionVisual final : public Engine::Component {
public:
    void Construct(Engine::Ref<Tires::Tire> tire, Engine::Ref<MainCanvas> mainCanvas);

private:
    static constexpr Engine::Color _emptyColor{1, 1, 1, 0};

    void Describe(Engine::Fields& field) override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void FollowTire();
    Engine::Color TargetColor() const;

    Engine::Ref<Engine::Image> _directionIcon;
    Engine::Ref<Engine::RectTransform> _rectTransform;  // anchored at the middle of the canvas
    Engine::Vector3 _worlfOffsetFromTire{0, -0.2f, 0};
    Engine::Vector2 _offsetFromTire{};  // canvas units
    float _moveSmoothTime = 0.15f;      // seconds
    bool _useOnPositiveInput = false;
    float _deadZone = 0.1f;
    float _changeColorSpeed = 1;  // per second
    float _maxAlpha = 0.5f;
    Engine::Color _normalInputColor = Engine::WHITE;
    Engine::Color _driftInputColor{1, 0, 0, 1};

    Engine::Vector2 _velocity{};
    Engine::Ref<Tires::TireMovement> _tireMovement;
    Engine::Ref<MainCanvas> _mainCanvas;
};

}
