/*
 * Turns authored settings into one tween of a transform's local pose and drives it through the
 * component's life. CreateTween builds the tween paused, through MakeTween and, for moves and
 * scales, Towards. Play makes one just when the handle has no active tween, so pausing and
 * resuming keep the same tween. Enabling can restart it, starting can play it, and each new tween
 * replaces the one held in `_tween`.
 */
#include "Engine/Tween/TweenAnimation.h"

#include "Engine/Engine.h"

namespace Engine {

void TweenAnimation::Describe(Fields& field) {
    field("type", _type);
    field("target", _target);
    field("value", _value);
    field("isRelative", _isRelative);
    field("isFrom", _isFrom);
    field("duration", _duration);
    field("delay", _delay);
    field("ease", _ease);
    field("loops", _loops);
    field("loopType", _loopType);
    field("vibrato", _vibrato);
    field("elasticity", _elasticity);
    field("isRealTime", _isRealTime);
    field("autoPlay", _autoPlay);
    field("restartsOnEnable", _restartsOnEnable);
}

void TweenAnimation::OnEnable() {
    if (_restartsOnEnable) PlayFromStart();
}

void TweenAnimation::OnStart() {
    // A tween that OnEnable has already set going is active, so it is not played a second time
    // here.
    if (_autoPlay && !_tween.IsActive()) Play();
}

void TweenAnimation::CreateTween() {
    _tween.Kill();
    _tween = MakeTween(_target ? *_target : GetTransform());
    // Keeping it leaves the tween active after it completes; otherwise PlayFromStart would have
    // nothing to rewind and Play would build a new one from the end pose.
    _tween.SetDelay(_delay).SetLoops(_loops, _loopType).SetRealTime(_isRealTime).SetKept().Pause();
    // An empty curve must not be set, so that punches and shakes stay linear and the others keep
    // their own default.
    if (!_ease.IsEmpty()) _tween.SetEase(_ease);
}

void TweenAnimation::Play() {
    if (!_tween.IsActive()) CreateTween();
    _tween.Play();
}

void TweenAnimation::PlayFromStart() {
    Rewind();
    Play();
}

void TweenAnimation::RebuildAndPlay() {
    Rewind();
    CreateTween();
    Play();
}

Tween TweenAnimation::MakeTween(Transform& target) const {
    using Tweens::Channel;
    switch (_type) {
        case Type::Move: return Towards(target, &Transform::LocalPosition, &Transform::SetLocalPosition);
        case Type::Scale: return Towards(target, &Transform::LocalScale, &Transform::SetLocalScale);
        case Type::Rotate:
            // With 90 about one axis, the target jumps by 90 at once and the tween then turns it
            // by -90, back to where it was.
            if (_isFrom) target.Rotate(_value);
            return Tweens::RotateBy(target, _isFrom ? -_value : _value, _duration);
        case Type::PunchPosition:
            return Tweens::Punch(target, Channel::Position, _value, _duration, _vibrato, _elasticity);
        case Type::PunchRotation:
            return Tweens::Punch(target, Channel::Rotation, _value, _duration, _vibrato, _elasticity);
        case Type::PunchScale: return Tweens::Punch(target, Channel::Scale, _value, _duration, _vibrato, _elasticity);
        case Type::ShakePosition: return Tweens::Shake(target, Channel::Position, _value, _duration, _vibrato);
        case Type::ShakeRotation: return Tweens::Shake(target, Channel::Rotation, _value, _duration, _vibrato);
        case Type::ShakeScale: return Tweens::Shake(target, Channel::Scale, _value, _duration, _vibrato);
    }
    return {};
}

Tween TweenAnimation::Towards(Transform& target, Vector3 (Transform::*get)() const,
                              void (Transform::*set)(Vector3)) const {
    // Read before the jump below, since with `_isFrom` this is the end value. From x = 5 with a
    // relative value of 2, `other` is 7: normally it moves from 5 to 7, with `_isFrom` it jumps to
    // 7 and returns to 5. The jump happens now, so it already shows during a delay.
    const Vector3 current = (target.*get)();
    const Vector3 other = _isRelative ? current + _value : _value;
    if (_isFrom) (target.*set)(other);
    return Tweens::Property(target, get, set, _isFrom ? current : other, _duration);
}

}
