#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {

/// An authored tween of an object's local pose. It is made and, with `autoPlay`, played before the object's first
/// frame.
class TweenAnimation final : public Component {
public:
    /// For `Rotate`, `value` is a turn from the current rotation; for punches and shakes it is the strength.
    enum class Type {
        Move,
        Rotate,
        Scale,
        PunchPosition,
        PunchRotation,
        PunchScale,
        ShakePosition,
        ShakeRotation,
        ShakeScale
    };

    void SetAutoPlay(bool autoPlay) { _autoPlay = autoPlay; }
    /// Seconds. A change shows from the next `CreateTween`.
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    /// In seconds, for the tweens made from now on.
    void SetDelay(float delay) { _delay = delay; }
    /// Replaces the tween by a new, paused one that starts from the current pose.
    void CreateTween();
    void Play();
    void Pause() { _tween.Pause(); }
    /// Puts back the pose that the tween started from, and pauses.
    void Rewind() { _tween.Rewind(); }
    /// Rewinds and plays the same tween again, as it was made: changes of duration or delay since are not seen.
    void PlayFromStart();
    /// Rewinds, replaces the tween by one made anew from the settings of now, and plays it.
    void RebuildAndPlay();
    bool IsPlaying() const { return _tween.IsPlaying(); }

private:
    void Describe(Fields& field) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override { _tween.Kill(); }
    Tween MakeTween(Transform& target) const;
    Tween Towards(Transform& target, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)) const;

    Type _type = Type::Scale;
    Ref<Transform> _target;  // null: its own object
    Vector3 _value{0};
    bool _isRelative = false;  // `value` is added to the current position or scale
    bool _isFrom = false;      // jumps to `value` and comes back to the current pose
    float _duration = 1;       // seconds
    float _delay = 0;
    Curve _ease;  // empty: the tween's default
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    int _vibrato = 10;
    float _elasticity = 1;
    bool _isRealTime = false;
    bool _autoPlay = true;
    bool _restartsOnEnable = false;  // an entrance: it plays whenever its object appears
    Tween _tween;
};

}
