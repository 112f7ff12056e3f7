#pragma once

#include <memory>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameCore/Helpers/RangeFloat.h"

namespace Tolvane2::UI {
class MainCanvas;
}

namespace Tolvane2::UI::End {

class GiftDisplay;

/// A counter that icons fly to, and the icon of its currency.
struct TargetPoint {
    Engine::Ref<Engine::Transform> Target;
    std::shared_ptr<Engine::Sprite> Icon;

    void Describe(Engine::Fields& field);
};

/// Sends a stream of coins or shields to their counter. Points and offsets are the screen's pixels, times scaled
/// seconds.
class StarsFlyAnimation final : public Engine::Component {
public:
    void Construct(Engine::Ref<MainCanvas> mainCanvas);

    const TargetPoint& StarsTarget() const { return _starsTarget; }
    const TargetPoint& ShieldsTarget() const { return _shieldsTarget; }
    float DelayBeforePlay() const { return _delayBeforePlay; }
    void SetDelayBeforePlay(float seconds) { _delayBeforePlay = seconds; }
    float AnimationTime() const { return _animationTime; }
    void SetAnimationTime(float seconds) { _animationTime = seconds; }

    void PlayRvStarsAnimation(Engine::Vector3 startPoint, int starsCountMultiplier);
    void PlayGiftAnimation(const GiftDisplay& gift);
    /// How many icons stand for an amount.
    int GetGiftDisplaysAmount(int totalAmount) const;
    /// Launches `count` icons, evenly spaced over `animationTime`. Other panels run it as a routine of their own.
    Engine::Routine StarsAnimation_Coroutine(Engine::Vector3 startPoint, TargetPoint targetPoint, float delayBeforePlay,
                                             float animationTime, int count, Helpers::RangeFloat offsetY) const;

private:
    void Describe(Engine::Fields& field) override;

    TargetPoint _starsTarget;
    TargetPoint _shieldsTarget;
    int _defaultStarsCount = 8;  // for each step of a multiplier
    float _delayBeforePlay = 2;
    float _animationTime = 2;
    Helpers::RangeFloat _randomOffsetY{-1, 1};
    Helpers::RangeFloat _randomGiftOffset{-150, 150};
    float _giftAnimationTime = 1;
    int _maxDisplaysToAnimate = 32;
    int _giftDivider = 15;

    Engine::Ref<SpentResources::MovingDisplaysScreen> _movingDisplaysScreen;
};

}
