/*
 * Runs timed changes of values, alone or nested in sequences. TweenSystem owns the tweens and
 * advances them once per animation step; RunningTween turns elapsed time into a pass, a progress
 * and an eased value, which it hands to its apply function and its children. A Tween is a light
 * handle whose calls do nothing once its state is gone. Inserting a tween into a sequence moves
 * its ownership there, and from then on only the sequence sets its time. Killing just empties the
 * target, and the system removes dead tweens at the end of its step.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Engine.h"

namespace Engine {

/// A tween's state. A sequence is one with children, whose time it sets from its own.
class RunningTween final : public Object {
public:
    // The start time is in seconds of the sequence's own eased time, without its delay. Insert
    // keeps the children sorted by it.
    struct Child {
        float at;
        std::unique_ptr<RunningTween> tween;
    };

    Handle target;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Curve ease{Ease::Linear};
    Action begin;
    std::function<void(float)> apply;
    Action onUpdate;
    Action onComplete;
    std::vector<Child> children;
    // Where the latest appended part starts, which is where Join puts its tween.
    float lastAppendAt = 0;
    bool isRealTime = false;
    bool isKept = false;
    bool isPaused = false;

    bool IsActive() const { return target.IsAlive(); }
    bool IsComplete() const { return _isComplete; }
    // The state itself stays in memory until its owner drops it, so a callback can kill the tween
    // whose Seek is still running.
    void Kill() { target = {}; }
    /// An endless tween counts as one pass.
    float TotalDuration() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

    void Advance(float seconds) { Seek(_elapsed + seconds); }

    // Takes any time, earlier or later than the last one, because a sequence also plays its
    // children backwards.
    void Seek(double elapsed) {
        _elapsed = elapsed;
        if (!IsActive()) return;
        if (elapsed < delay) return RewindValues();
        // Begins once in its life, when the delay has passed. Start values are therefore read at
        // that moment, and later passes and rewinds go back to the same ones.
        if (!std::exchange(_hasBegun, true) && begin) begin();

        const double time = elapsed - delay + TOLERANCE;
        const bool isOver = !(duration > 0) || (loops != Tween::ENDLESS && time >= double{duration} * loops);
        // A sequence keeps seeking children that have ended, and this stops their callbacks from
        // running again.
        if (isOver && _isComplete) return;
        // With a duration of 2 and 3 loops, 5 seconds after the delay is pass 2 at progress 0.5.
        // When over, the pass is the last one, so a Yoyo with 2 loops ends on pass 1, an odd one,
        // back at its start.
        const int pass = isOver ? std::max(loops, 1) - 1 : FloorToInt(time / duration);
        // Before a sequence starts over, its children are run to their ends, so that callbacks
        // near the end are not lost when a frame steps across the boundary. A Yoyo needs no
        // rewinding, as its time simply turns round.
        if (pass > std::exchange(_pass, pass) && loopType == LoopType::Restart && !children.empty()) {
            Show(1);
            RewindChildren();
        }
        const float progress = isOver ? 1 : static_cast<float>((elapsed - delay) / duration - pass);
        Show(loopType == LoopType::Yoyo && pass % 2 == 1 ? 1 - progress : progress);
        _isAtStart = false;
        if (onUpdate && IsActive()) onUpdate();
        // Set before the callback, so that a Restart from within onComplete can clear it and the
        // tween lives on.
        _isComplete = isOver;
        if (isOver && onComplete && IsActive()) onComplete();
    }

    void Rewind() {
        _elapsed = 0;
        RewindValues();
    }

private:
    static constexpr double TOLERANCE = 1e-6;  // sums of frame times fall a hair short

    void Show(float progress) {
        const float eased = ease.Evaluate(progress);
        if (apply) apply(eased);
        const float position = eased * duration;
        // When time runs backwards the children are visited last to first. If two of them drive
        // the same value, the earlier one then writes last and wins.
        const bool isBackwards = position < std::exchange(_position, position);
        for (std::size_t i = 0, count = children.size(); i < count && IsActive(); ++i) {
            const Child& child = children[isBackwards ? count - 1 - i : i];
            // At the end each child gets its full duration, so rounding cannot leave it short.
            // Otherwise a child at 0.5 gets 1.5 when the position is 2, and one that is not yet
            // due gets a negative time, which rewinds it.
            child.tween->Seek(progress >= 1 ? child.tween->TotalDuration() : position - child.at);
        }
    }

    void RewindValues() {
        // The flag is true from the outset, so a tween that was never shown is not applied with a
        // start value that begin has yet to read.
        if (std::exchange(_isAtStart, true) || !IsActive()) return;
        _isComplete = false;
        _pass = 0;
        if (apply) apply(ease.Evaluate(0));
        RewindChildren();
    }

    void RewindChildren() {
        // The next Show then counts as running forwards.
        _position = 0;
        for (auto child = children.rbegin(); child != children.rend(); ++child) child->tween->Rewind();
    }

    double _elapsed = 0;
    float _position = 0;
    int _pass = 0;
    bool _hasBegun = false;
    bool _isAtStart = true;
    bool _isComplete = false;
};

namespace {

class TweenSystem final : public System {
public:
    RunningTween& Add(const Object& target) {
        // Each tween has its own allocation, so references to it hold when a callback adds more
        // and the list grows.
        RunningTween& tween = *_tweens.emplace_back(std::make_unique<RunningTween>());
        tween.target = target.GetHandle();
        return tween;
    }

    std::unique_ptr<RunningTween> Take(const RunningTween& tween) {
        const auto found = std::ranges::find(_tweens, &tween, &std::unique_ptr<RunningTween>::get);
        if (found == _tweens.end()) throw std::logic_error("A tween can be in one sequence only");
        // Moving it out leaves a null in its slot instead of shifting the list, which may be in
        // the middle of a loop. A tween that is not found here already belongs to a sequence.
        return std::move(*found);
    }

    // Looks only at tweens that the system itself holds. A sequence is matched by its owner, not
    // by the targets of its children.
    void KillAll(const Object& target, bool complete) {
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i)
            if (_tweens[i] && _tweens[i]->target == target.GetHandle()) Tween(*_tweens[i]).Kill(complete);
    }

private:
    void OnAnimate() override {
        // The count is taken beforehand, so tweens added by callbacks wait for the next step.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            RunningTween* tween = _tweens[i].get();
            if (!tween || tween->isPaused || tween->IsComplete()) continue;
            const float seconds = tween->isRealTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
            // A tween whose step fails is dropped, so it does not fail again in every frame. A
            // finished one goes too, unless it is kept for another run.
            if (!Guarded([&] { tween->Advance(seconds); }) || (tween->IsComplete() && !tween->isKept)) tween->Kill();
        }
        std::erase_if(_tweens, [](const auto& tween) { return !tween || !tween->IsActive(); });
    }

    std::vector<std::unique_ptr<RunningTween>> _tweens;  // null where a sequence has taken one
};

Vector3 ValueOf(const Transform& transform, Tweens::Channel channel) {
    using enum Tweens::Channel;
    return channel == Position ? transform.LocalPosition()
           : channel == Scale  ? transform.LocalScale()
                               : transform.LocalEulerAngles();
}

void SetValue(Transform& transform, Tweens::Channel channel, Vector3 value) {
    switch (channel) {
        case Tweens::Channel::Position: return transform.SetLocalPosition(value);
        case Tweens::Channel::Rotation: return transform.SetLocalEulerAngles(value);
        case Tweens::Channel::Scale: return transform.SetLocalScale(value);
    }
}

/// Moves the channel through the offsets, evenly in time, from its own value and back to it.
Tween ThroughOffsets(Transform& target, Tweens::Channel channel, std::vector<Vector3> offsets, float duration) {
    offsets.insert(offsets.begin(), Vector3(0));
    offsets.emplace_back(0);
    // Shared between the two functions below: begin stores the resting value when the tween
    // starts, and apply adds the offsets to it.
    const auto rest = std::make_shared<Vector3>();
    const auto apply = [&target, channel, rest, offsets = std::move(offsets)](float t) {
        const float place = Clamp01(t) * static_cast<float>(offsets.size() - 1);
        // With 5 points, t = 0.6 gives place 2.4: 0.4 of the way, before easing, from point 2 to
        // point 3. The limit makes t = 1 the end of the last stretch instead of a step past it.
        const std::size_t from = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        const float blend = Evaluate(Ease::InOutSine, place - static_cast<float>(from));
        SetValue(target, channel, *rest + Lerp(offsets[from], offsets[from + 1], blend));
    };
    return Tweens::Custom(target, duration, apply, [&target, channel, rest] { *rest = ValueOf(target, channel); })
        .SetEase(Ease::Linear);
}

int SwingCount(float duration, int vibrato) {
    // Counts the offsets between the two resting points. 0.5 seconds at a vibrato of 10 makes 5
    // stretches, hence 4 offsets; there is at least 1.
    return Clamp(TruncateToInt(duration * static_cast<float>(vibrato)), 2, 1000) - 1;
}

}

RunningTween* Tween::Running() const { return IsActive() ? _running.Get() : nullptr; }

bool Tween::IsActive() const { return _running && _running->IsActive(); }

bool Tween::IsPlaying() const { return IsActive() && !_running->isPaused && !_running->IsComplete(); }

Tween Tween::SetEase(Curve curve) const {
    if (RunningTween* tween = Running()) tween->ease = std::move(curve);
    return *this;
}

// Set this before the tween goes into a sequence, which works out its own length from the child's
// at that moment. The same goes for the loops.
Tween Tween::SetDelay(float seconds) const {
    if (RunningTween* tween = Running()) tween->delay = seconds;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (RunningTween* tween = Running()) {
        // A negative count means endless, and 0 becomes 1.
        tween->loops = count < 0 ? ENDLESS : std::max(count, 1);
        tween->loopType = type;
    }
    return *this;
}

Tween Tween::SetRealTime(bool isRealTime) const {
    if (RunningTween* tween = Running()) tween->isRealTime = isRealTime;
    return *this;
}

Tween Tween::SetKept() const {
    if (RunningTween* tween = Running()) tween->isKept = true;
    return *this;
}

Tween Tween::OnUpdate(Action callback) const {
    if (RunningTween* tween = Running()) tween->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    if (RunningTween* tween = Running()) tween->onComplete = std::move(callback);
    return *this;
}

void Tween::Play() const {
    if (RunningTween* tween = Running()) tween->isPaused = false;
}

void Tween::Pause() const {
    if (RunningTween* tween = Running()) tween->isPaused = true;
}

void Tween::Rewind() const {
    if (RunningTween* tween = Running()) tween->Rewind();
    Pause();
}

void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Kill(bool complete) const {
    RunningTween* tween = Running();
    if (!tween) return;
    // Seeking a second past the end makes sure that the final values are shown and onComplete
    // runs. An endless tween has no end to go to and is just dropped.
    if (complete && tween->loops != ENDLESS) Guarded([tween] { tween->Seek(tween->TotalDuration() + 1); });
    tween->Kill();
}

Sequence::Sequence(const Object& owner) : Tween(World::Get<TweenSystem>().Add(owner)) {}

// Appending 2 seconds and then 1 second puts them at 0 and 2 and makes the sequence 3 long. A Join
// after that also starts at 2.
const Sequence& Sequence::Append(Tween tween) const {
    if (RunningTween* sequence = Running()) sequence->lastAppendAt = sequence->duration;
    return Join(tween);
}

const Sequence& Sequence::Join(Tween tween) const { return Running() ? Insert(Running()->lastAppendAt, tween) : *this; }

const Sequence& Sequence::Insert(float atSeconds, Tween tween) const {
    RunningTween* sequence = Running();
    RunningTween* child = tween.Running();
    if (!sequence || !child) return *this;
    // An endless child would have no end for the sequence to wait for, so it plays once.
    child->loops = std::max(child->loops, 1);
    sequence->duration = std::max(sequence->duration, atSeconds + child->TotalDuration());
    // Children with the same start time stay in the order in which they were inserted.
    const auto place = std::ranges::upper_bound(sequence->children, atSeconds, {}, &RunningTween::Child::at);
    sequence->children.insert(place, {atSeconds, World::Get<TweenSystem>().Take(*child)});
    return *this;
}

const Sequence& Sequence::AppendInterval(float seconds) const {
    if (RunningTween* sequence = Running())
        sequence->lastAppendAt = std::exchange(sequence->duration, sequence->duration + seconds);
    return *this;
}

const Sequence& Sequence::AppendCallback(Action callback) const {
    // The callback is a child of no length whose target is the sequence's own state, so it lives
    // exactly as long as that.
    return Running() ? Append(Tweens::DelayedCall(*Running(), 0, std::move(callback))) : *this;
}

namespace Tweens {

Tween Custom(const Object& target, float duration, std::function<void(float)> apply, Action begin) {
    RunningTween& tween = World::Get<TweenSystem>().Add(target);
    // A negative duration becomes 0, which completes on the first step after the delay.
    tween.duration = duration > 0 ? duration : 0;
    tween.ease = Curve(Ease::OutQuad);
    tween.apply = std::move(apply);
    tween.begin = std::move(begin);
    return Tween(tween);
}

Tween DelayedCall(const Object& owner, float seconds, Action callback) {
    // The wait is the duration of a tween that applies nothing, and the callback is its
    // completion.
    return Custom(owner, seconds, {}).OnComplete(std::move(callback));
}

void KillAll(const Object& target, bool complete) { World::Get<TweenSystem>().KillAll(target, complete); }

Tween Move(Transform& target, Vector3 position, float duration) {
    return Property(target, &Transform::Position, &Transform::SetPosition, position, duration);
}

Tween LocalMove(Transform& target, Vector3 position, float duration) {
    return Property(target, &Transform::LocalPosition, &Transform::SetLocalPosition, position, duration);
}

Tween Scale(Transform& target, Vector3 scale, float duration) {
    return Property(target, &Transform::LocalScale, &Transform::SetLocalScale, scale, duration);
}

Tween Rotate(Transform& target, const Quaternion& rotation, float duration) {
    return Property(target, &Transform::Rotation, &Transform::SetRotation, rotation, duration);
}

Tween LocalRotate(Transform& target, const Quaternion& rotation, float duration) {
    return Property(target, &Transform::LocalRotation, &Transform::SetLocalRotation, rotation, duration);
}

Tween RotateBy(Transform& target, Vector3 degrees, float duration) {
    const auto start = std::make_shared<Quaternion>();
    // The angles are scaled before they become a rotation, so full turns count: 720 degrees goes
    // round twice, where blending between two rotations would see no difference.
    return Custom(
        target, duration, [&target, start, degrees](float t) { target.SetLocalRotation(*start * Euler(degrees * t)); },
        [&target, start] { *start = target.LocalRotation(); });
}

Tween Punch(Transform& target, Channel channel, Vector3 punch, float duration, int vibrato, float elasticity) {
    const int count = SwingCount(duration, vibrato);
    std::vector<Vector3> offsets;
    for (int i = 0; i < count; ++i) {
        const float left = static_cast<float>(count - i) / static_cast<float>(count);
        // With 4 swings and an elasticity of 0.5 the punch is scaled by 1, -0.375, 0.5 and -0.125.
        // An elasticity of 0 never swings past the resting value.
        offsets.push_back(punch * left * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return ThroughOffsets(target, channel, std::move(offsets), duration);
}

Tween Shake(Transform& target, Channel channel, Vector3 strength, float duration, int vibrato, float randomness,
            bool fadeOut) {
    const int count = SwingCount(duration, vibrato);
    std::vector<Vector3> offsets;
    Vector3 direction = Random::Shared().OnUnitSphere();
    for (int i = 0; i < count; ++i) {
        offsets.push_back(direction * strength *
                          (fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1));
        const Vector3 axis = Random::Shared().OnUnitSphere();
        // Each swing heads to the opposite side, turned by a random angle; a randomness of 0 goes
        // back and forth on one line. The offsets are drawn once, here, so loops repeat the same
        // shake.
        direction = AngleAxis(Random::Range(-randomness, randomness), axis) * -direction;
    }
    return ThroughOffsets(target, channel, std::move(offsets), duration);
}

}

}
