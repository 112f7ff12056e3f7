/*
 * Turns an amount of coins or shields into a stream of flying icons. Both Play methods only work
 * out the start point, the counter to head for, the number of icons and the length of the stream;
 * one shared coroutine then launches them one by one on the moving displays screen. Construct has
 * to run before either, since the coroutine takes the screen from the field that it fills.
 */
#include "GameCore/UI/EndScreen/StarsFlyAnimation.h"

#include "Engine/Engine.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Ui.h"
#include "GameCore/UI/EndScreen/GiftsAnimation.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/UI/MovingDisplaysUI/MovingDisplaysScreen.h"

using namespace Engine;

namespace Tolvane2::UI::End {

void TargetPoint::Describe(Fields& field) {
    field("Target", Target);
    field("Icon", Icon);
}

void StarsFlyAnimation::Construct(Ref<MainCanvas> mainCanvas) {
    _movingDisplaysScreen = mainCanvas->GetMovingDisplaysScreen();
}

// The count is a product that saturates rather than overflows: a multiplier of 3 with the default
// 8 asks for 24 icons. The limit of _maxDisplaysToAnimate is not applied here, only to gifts.
void StarsFlyAnimation::PlayRvStarsAnimation(Vector3 startPoint, int starsCountMultiplier) {
    StartRoutine(StarsAnimation_Coroutine(startPoint, _starsTarget, _delayBeforePlay, _animationTime,
                                          SaturatingMultiply(starsCountMultiplier, _defaultStarsCount),
                                          _randomOffsetY));
}

void StarsFlyAnimation::PlayGiftAnimation(const GiftDisplay& gift) {
    const bool holdsShields = gift.GetResourceType() == GiftDisplay::ResourceType::Shields;
    StartRoutine(StarsAnimation_Coroutine(gift.GetTransform().Position(), holdsShields ? _shieldsTarget : _starsTarget,
                                          0, _giftAnimationTime, GetGiftDisplaysAmount(gift.ResourcesAmount()),
                                          _randomGiftOffset));
}

// Small amounts get an icon for each unit, larger ones are divided and then capped. With the
// default 32 and 15, 20 gives 20 icons, 300 gives 20 and 480 or more gives 32. A divider set to 0
// counts as 1, which avoids a division by zero.
int StarsFlyAnimation::GetGiftDisplaysAmount(int totalAmount) const {
    if (totalAmount < _maxDisplaysToAnimate) return totalAmount;
    return std::min(totalAmount / std::max(_giftDivider, 1), _maxDisplaysToAnimate);
}

Routine StarsFlyAnimation::StarsAnimation_Coroutine(Vector3 startPoint, TargetPoint targetPoint, float delayBeforePlay,
                                                    float animationTime, int count, Helpers::RangeFloat offsetY) const {
    const Ref<SpentResources::MovingDisplaysScreen> screen = _movingDisplaysScreen;  // the routine may outlive `this`
    // Read once, before the delay, so icons launched later still fly to where the counter was at
    // this moment.
    const Vector3 target = targetPoint.Target->Position();
    co_await Seconds(delayBeforePlay);
    for (int i = 0; i < count; ++i) {
        screen->PlayAnimation(startPoint, target, targetPoint.Icon, offsetY.RandomValue());
        // Eight icons over 2 seconds leave 0.25 seconds between launches. A count of 0 never
        // enters the loop, so it never divides.
        co_await Seconds(animationTime / static_cast<float>(count));
    }
}

void StarsFlyAnimation::Describe(Fields& field) {
    field("_starsTarget", _starsTarget);
    field("_shieldsTarget", _shieldsTarget);
    field("_defaultStarsCount", _defaultStarsCount);
    field("_delayBeforePlay", _delayBeforePlay);
    field("_animationTime", _animationTime);
    field("_randomOffsetY", _randomOffsetY);
    field("_randomGiftOffset", _randomGiftOffset);
    field("_giftAnimationTime", _giftAnimationTime);
    field("_maxDisplaysToAnimate", _maxDisplaysToAnimate);
    field("_giftDivider", _giftDivider);
}

}
