#pragma once

#include <memory>

#include "Engine/Math/Curve.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/Pools/MonoStackPool.h"
#include "GameCore/Helpers/Pools/PooledItem.h"

namespace Tolvane2::UI::SpentResources {

/// One icon on its way from a reward to a counter, in the screen's pixels and scaled time. It returns to its pool on
/// arrival.
class MovingDisplay final : public Engine::Component,
                            public Pool::IResetable,
                            public Pool::IReleaseable<MovingDisplay> {
public:
    Engine::Event<MovingDisplay&> MovedToDestination;

    void Initialize();
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    /// `yMultiplier` is how far the vertical curve lifts it off the straight line.
    void PlayAnimation(Engine::Vector2 startPosition, Engine::Vector2 targetPosition, float yMultiplier);
    void UpdateAnimation(float deltaTime);
    void Release() override;
    void ResetData() override {}

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    Engine::Ref<Engine::RectTransform> _rectTransform;
    Engine::Ref<Engine::Image> _icon;
    float _animationTime = 0;  // seconds; must be authored
    Engine::Curve _positionCurve = Engine::Curve::EaseInOut();
    Engine::Curve _scaleCurve = Engine::Curve::EaseInOut();
    Engine::Curve _addToYCurve = Engine::Curve::EaseInOut();

    float _maxAddToY = 0;
    Engine::Vector3 _defaultScale{1};
    Engine::Vector2 _startPosition{};
    Engine::Vector2 _targetPosition{};
    float _passedTime = 0;
};

/// The layer of the main canvas in which icons fly. Its pool grows to the most that were ever in flight at once.
class MovingDisplaysScreen final : public Engine::Component {
public:
    void Initialize();
    MovingDisplay& PlayAnimation(Engine::Vector2 startPoint, Engine::Vector2 targetPoint,
                                 std::shared_ptr<Engine::Sprite> icon, float yMultiplier);

private:
    void Describe(Engine::Fields& field) override;
    void OnDisplayArrived();

    Engine::Ref<MovingDisplay> _displayPrefab;
    Engine::Ref<Engine::AudioSource> _arrivalSound;  // optional
    std::unique_ptr<Pool::MonoStackPool<MovingDisplay>> _displaysPool;
};

}
