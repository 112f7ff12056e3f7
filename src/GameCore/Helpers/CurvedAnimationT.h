#pragma once

#include "Engine/Math/Curve.h"
#include "Engine/Math/Math.h"

namespace Engine {
class Fields;
}

namespace Tolvane2::Helpers {

/// A clock that waits out a delay and then runs along a curve. Its owner passes in the seconds.
class CurvedAnimationT {
public:
    static constexpr float MIN_ANIMATION_TIME = 0.01f;

    CurvedAnimationT() = default;
    CurvedAnimationT(float delay, float animationTime, const Engine::Curve& animationCurve) {
        SetAnimationData(delay, animationTime, animationCurve);
    }

    /// Does not restart the clock.
    void SetAnimationData(float delay, float animationTime, const Engine::Curve& animationCurve);
    void StartAnimation() { _passedTime = _delayPassedTime = 0; }
    /// The step in which the delay ends counts in full.
    void UpdateAnimation(float passedTime);

    float PassedTRaw() const { return _passedTime / _animationTime; }
    float PassedTRawClamped() const { return Engine::Clamp01(PassedTRaw()); }
    float PassedTCurved() const { return _animationCurve.Evaluate(PassedTRawClamped()); }
    /// Strictly past the end, so that the last frame always shows the curve's end.
    bool IsCompleted() const { return _passedTime > _animationTime; }

    float AnimationTime() const { return _animationTime; }
    void SetAnimationTime(float seconds) { _animationTime = seconds; }
    float Delay() const { return _delay; }
    void SetDelay(float seconds) { _delay = seconds; }
    const Engine::Curve& AnimationCurve() const { return _animationCurve; }
    void SetAnimationCurve(const Engine::Curve& curve) { _animationCurve = curve; }
    float DelayPassedTime() const { return _delayPassedTime; }
    void SetDelayPassedTime(float seconds) { _delayPassedTime = seconds; }

    void Describe(Engine::Fields& field);

private:
    float _delay = 0;
    float _animationTime = 1;
    Engine::Curve _animationCurve = Engine::Curve::EaseInOut();
    float _passedTime = 0;
    float _delayPassedTime = 0;
};

}
