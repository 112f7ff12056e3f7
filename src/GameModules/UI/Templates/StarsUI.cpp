/*
 * Plays a star rating: the stars come in one by one, then the rays behind them pulse. `StarsUI`
 * limits the count, stops what is left of an earlier play, and builds one sequence from the star
 * animation and a callback that starts the rays. The rays run outside that sequence and go on
 * until they are stopped.
 */
#include "GameModules/UI/Templates/StarsUI.h"

#include "Engine/Engine.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/RectTransform.h"

namespace NewUI {

using namespace Engine;

void UIStarsAnimation::StarsData::Describe(Fields& field) {
    field("_target", _target);
    field("_startLocalPosition", _startLocalPosition);
    field("_startLocalScale", _startLocalScale);
    field("_endLocalPosition", _endLocalPosition);
    field("_endLocalScale", _endLocalScale);
}

void UIStarsAnimation::Describe(Fields& field) {
    field("_duration", _duration);
    field("_moveCurve", _moveCurve);
    field("_scaleCurve", _scaleCurve);
    field("_animationsData", _animationsData);
}

// Each star appends a callback that switches it on and a move, with the scaling joined to run
// beside the move. At the default 0.5 seconds, three stars take 1.5 seconds.
Sequence UIStarsAnimation::StartAnimation(const Object& owner, int starsCount) {
    _currentAnimation.Kill();
    _currentAnimation = Sequence(owner);
    // Covers the stars beyond the count as well, which may still be on from an earlier play.
    for (const StarsData& star : _animationsData) star._target->GetSceneObject().SetActive(false);
    // The clamp keeps `first` within the list, as a larger count would be undefined behaviour.
    for (const StarsData& star :
         std::span(_animationsData).first(static_cast<std::size_t>(Clamp(starsCount, 0, StartsCount())))) {
        RectTransform& target = *star._target;
        // Captures the transform itself and not the loop variable, so it stays usable after the
        // loop for as long as the transform exists.
        const auto move = [&target](Vector3 position) { target.SetAnchoredPosition(position); };
        const auto scale = [&target](Vector3 value) { target.SetLocalScale(value); };
        _currentAnimation.AppendCallback([target = star._target] { target->GetSceneObject().SetActive(true); })
            .Append(Tweens::Between(target, star._startLocalPosition, star._endLocalPosition, _duration, move)
                        .SetEase(_moveCurve))
            .Join(Tweens::Between(target, star._startLocalScale, star._endLocalScale, _duration, scale)
                      .SetEase(_scaleCurve));
    }
    return _currentAnimation;
}

void UIWinRaysAnimation::Describe(Fields& field) {
    field("_target", _target);
    field("_animationDuration", _animationDuration);
    field("_scaleMultiplyPerStar", _scaleMultiplyPerStar);
    field("_scaleCurve", _scaleCurve);
}

void UIWinRaysAnimation::StartAnimation(int starsCount) {
    Stop();
    // A stopped pulse leaves the rays at whatever size they had reached, so each play begins again
    // from 1.
    _target->SetLocalScale(Vector3(1));
    // With the default factor of 1.15, three stars give a scale of about 1.52; no stars give 1,
    // which leaves the rays still.
    const float scale = std::pow(_scaleMultiplyPerStar, static_cast<float>(starsCount));
    currentAnimation = Tweens::Scale(*_target, scale, _animationDuration).SetEase(_scaleCurve).SetLoops(Tween::ENDLESS);
}

void StarsUI::Describe(Fields& field) {
    field("_starsAnimation", _starsAnimation);
    field("_raysAnimation", _raysAnimation);
}

Sequence StarsUI::StartAnimation(int starsCount) {
    // The star animation clamps for itself, but the rays need the limited count too. With three
    // stars set up, 5 becomes 3 and -1 becomes 0.
    starsCount = Clamp(starsCount, 0, _starsAnimation.StartsCount());
    currentAnimation.Kill();
    _raysAnimation.Stop();
    currentAnimation = Sequence(*this);
    return currentAnimation.Append(_starsAnimation.StartAnimation(*this, starsCount))
        .AppendCallback([this, starsCount] { _raysAnimation.StartAnimation(starsCount); });
}

void StarsUI::OnUpdate() {
    // The counts 5 and -1 try out the clamping at both ends, as long as fewer than five stars are
    // set up.
    constexpr std::pair<unsigned char, int> PREVIEWS[] = {{'A', 3}, {'S', 2}, {'D', 1}, {'F', 5}, {'G', 0}, {'H', -1}};
    for (const auto& [key, starsCount] : PREVIEWS)
        if (World::Get<Input>().WasKeyPressed(Key{key})) StartAnimation(starsCount);
}

}
