/*
 * Runs a number on a label from a start value to a target along a curve. AnimateTo stores both
 * ends and starts the Count routine, which recomputes the value every frame, rewrites the label
 * and triggers PlayAnimation at round figures and on arrival. The current value stays readable
 * throughout, so a caller can start a new count from wherever the old one stands.
 */
#include "GameCore/UI/EndScreen/AnimatedCounter.h"

#include "Engine/Engine.h"
#include "Engine/Particles/UIParticles.h"
#include "Engine/Tween/TweenAnimation.h"
#include "Engine/UI/Text.h"
#include "GameCore/Utility/StringUtility.h"
#include "GameCore/Utility/TMP_TextExtentions.h"

using namespace Engine;

namespace Tolvane2::UI::End {

void AnimatedCounter::AnimateTo(int startValue, int targetValue, bool skipDelay) {
    _startValue = _currentValue = startValue;
    _targetValue = targetValue;
    // The old routine has to stop first, or two of them would write _currentValue and the label in
    // turn.
    _counting.Stop();
    _counting = StartRoutine(Count(skipDelay));
}

void AnimatedCounter::PlayAnimation() {
    for (const Ref<TweenAnimation>& animation : _animations) animation->RebuildAndPlay();
    if (!_particles) return;
    _particles->Stop();
    _particles->Play();
}

void AnimatedCounter::Describe(Fields& field) {
    field("_targetLabel", _targetLabel);
    field("_useKiloFormat", _useKiloFormat);
    field("_prefix", _prefix);
    field("_startDelay", _startDelay);
    field("_timeToAnimate", _timeToAnimate);
    field("_postfix", _postfix);
    field("_animationCurve", _animationCurve);
    field("_scaleAnimationEveryN", _scaleAnimationEveryN);
    field("_finalAnimationsPlayCount", _finalAnimationsPlayCount);
    field("_animations", _animations);
    field("_particles", _particles);
}

Routine AnimatedCounter::Count(bool skipDelay) {
    // The start value stands in full during the delay, even when the count itself uses the kilo
    // format.
    WriteLabel(false);
    if (!skipDelay) co_await Seconds(_startDelay);

    bool wasAtRoundFigure = false;
    bool hasArrived = false;
    // The test sees the time before this frame is added, so the last pass runs beyond the end:
    // with 5 s, a pass entered at 4.99 still runs, and the share is clamped to 1.
    for (float passed = 0; passed <= _timeToAnimate; co_await NextFrame()) {
        passed += Time::DeltaTime();
        const double share = Clamp01(_animationCurve.Evaluate(passed / _timeToAnimate));
        // The subtraction is done in double because the difference of two ints can overflow, and a
        // float would lose single units in large amounts.
        _currentValue = RoundToInt(_startValue + (static_cast<double>(_targetValue) - _startValue) * share);

        // With N = 100, the values 100 to 110 count as round. A run of 95, 103, 108, 115 bumps
        // once, at 103, because wasAtRoundFigure holds back the second. Testing N > 0 first also
        // avoids a division by zero.
        const bool isAtRoundFigure = _scaleAnimationEveryN > 0 && _currentValue % _scaleAnimationEveryN <= BUMP_WINDOW;
        if (isAtRoundFigure && !wasAtRoundFigure) PlayAnimation();
        wasAtRoundFigure = isAtRoundFigure;

        WriteLabel(_useKiloFormat);
        // Rounding can reach the target several frames before the time is up; hasArrived lets the
        // final animations start only once.
        if (_currentValue == _targetValue && !std::exchange(hasArrived, true))
            for (int i = 0; i < _finalAnimationsPlayCount; ++i) PlayAnimation();
    }
}

void AnimatedCounter::WriteLabel(bool inKiloFormat) {
    if (inKiloFormat)
        _targetLabel->Format("{}{}{}", _prefix, Utilities::StringUtility::ConvertToKiloFormat(_currentValue), _postfix);
    else
        Helpers::TMP_TextExtentions::SetText(*_targetLabel, _currentValue, _prefix, _postfix);
}

}
