#pragma once

#include <functional>
#include <memory>

#include "Engine/Core/Guarded.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Math.h"

namespace Engine {

class RunningTween;
class Transform;

enum class LoopType { Restart, Yoyo };

/// A handle to an animation that runs by itself, after the routines of each frame. The tween takes its start value
/// when it begins to move, goes on while its target is inactive, and ends when it completes, is killed or its target is
/// destroyed. Every call on an empty handle or an ended tween does nothing.
class Tween {
public:
    static constexpr int ENDLESS = -1;

    Tween() = default;
    explicit Tween(Ref<RunningTween> running) : _running(running) {}

    /// `Ease::OutQuad` unless set; sequences, punches and shakes run linearly.
    Tween SetEase(Ease ease) const { return SetEase(Curve(ease)); }
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// The number of passes, or `ENDLESS`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween SetRealTime(bool isRealTime = true) const;
    /// Stays after completing, so that it can be restarted.
    Tween SetKept() const;
    Tween OnUpdate(Action callback) const;
    Tween OnComplete(Action callback) const;

    bool IsActive() const;
    bool IsPlaying() const;
    void Play() const;
    void Pause() const;
    /// Back to the start value, paused.
    void Rewind() const;
    void Restart() const;
    /// Stops where it is; with `complete`, at the end value and after `OnComplete`.
    void Kill(bool complete = false) const;

protected:
    friend class Sequence;
    RunningTween* Running() const;

private:
    Ref<RunningTween> _running;
};

/// Tweens and callbacks on one time line. A tween is set up before it is added, and belongs to the sequence from then
/// on.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// An empty sequence that ends with `owner`.
    explicit Sequence(const Object& owner);

    /// After everything so far.
    const Sequence& Append(Tween tween) const;
    /// Along with what was appended last.
    const Sequence& Join(Tween tween) const;
    const Sequence& Insert(float atSeconds, Tween tween) const;
    const Sequence& AppendInterval(float seconds) const;
    const Sequence& AppendCallback(Action callback) const;
};

namespace Tweens {

/// The most general tween: `apply` gets the eased progress, after one call of `begin`. Neither is called once `target`
/// is gone, so both may point into it.
Tween Custom(const Object& target, float duration, std::function<void(float)> apply, Action begin = {});

/// From whatever `get` answers when the tween begins.
template <class T, class Get, class Set>
Tween To(const Object& target, Get get, Set set, T end, float duration) {
    const auto start = std::make_shared<T>();
    return Custom(target, duration, [=](float t) { set(LerpUnclamped(*start, end, t)); }, [=] { *start = get(); });
}

template <class T, class Set>
Tween Between(const Object& target, T start, T end, float duration, Set set) {
    return Custom(target, duration, [=](float t) { set(LerpUnclamped(start, end, t)); });
}

/// For a property with a getter and a setter: `Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.f, 1)`.
template <class Target, class Get, class Set, class T>
Tween Property(Target& target, Get get, Set set, T end, float duration) {
    return To(
        target, [&target, get] { return (target.*get)(); }, [&target, set](const T& value) { (target.*set)(value); },
        end, duration);
}

Tween DelayedCall(const Object& owner, float seconds, Action callback);

/// Kills the tweens and sequences whose target is this very object.
void KillAll(const Object& target, bool complete = false);

Tween Move(Transform& target, Vector3 position, float duration);
Tween LocalMove(Transform& target, Vector3 position, float duration);
Tween Scale(Transform& target, Vector3 scale, float duration);
inline Tween Scale(Transform& target, float scale, float duration) { return Scale(target, Vector3(scale), duration); }
/// The shorter way round.
Tween Rotate(Transform& target, const Quaternion& rotation, float duration);
Tween LocalRotate(Transform& target, const Quaternion& rotation, float duration);
/// About its own axes by these Euler angles, which may exceed a full turn.
Tween RotateBy(Transform& target, Vector3 degrees, float duration);

/// The local values that punches and shakes disturb and then put back. Rotation is in Euler degrees.
enum class Channel { Position, Rotation, Scale };

/// Swings out by `punch` and dies down, `vibrato` swings a second; `elasticity` is how far they go to the other side.
Tween Punch(Transform& target, Channel channel, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
/// Jerks about by up to `strength`, `vibrato` times a second, each jerk back across within `randomness` degrees.
Tween Shake(Transform& target, Channel channel, Vector3 strength, float duration, int vibrato = 10,
            float randomness = 90, bool fadeOut = true);

}

}
