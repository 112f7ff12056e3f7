/*
 * Runs an animation clock on the seconds passed in, with one counter for the delay and another for
 * the time along the curve.
 */
#include "GameCore/Helpers/CurvedAnimationT.h"

#include "Engine/Data/Fields.h"

namespace Tolvane2::Helpers {

void CurvedAnimationT::SetAnimationData(float delay, float animationTime, const Engine::Curve& animationCurve) {
    _delay = delay;
    // A time of 0 becomes 0.01 here, which keeps PassedTRaw from dividing by zero.
    _animationTime = std::max(animationTime, MIN_ANIMATION_TIME);
    _animationCurve = animationCurve;
}

void CurvedAnimationT::UpdateAnimation(float passedTime) {
    _delayPassedTime += passedTime;
    // With a delay of 1 and steps of 0.4, the third step brings the delay counter to 1.2 and adds
    // its whole 0.4, not just 0.2.
    if (_delayPassedTime >= _delay) _passedTime += passedTime;
}

void CurvedAnimationT::Describe(Engine::Fields& field) {
    field("_delay", _delay);
    field("_animationTime", _animationTime);
    field("_animationCurve", _animationCurve);
}

}
