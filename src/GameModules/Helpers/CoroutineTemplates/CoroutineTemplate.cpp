/*
 * Runs delayed, repeated and interpolated actions as coroutines. Colour, alpha and transform
 * changes all pass through Base to BaseCor, which turns elapsed time into a curve value and hands
 * it to a function that writes the result. The functions that take an owner wrap a bare routine
 * and its arguments in an item that starts at once and can make the routine anew at each later
 * start.
 */
#include "GameModules/Helpers/CoroutineTemplates/CoroutineTemplate.h"

#include "Engine/Core/Application.h"
#include "Engine/Engine.h"
#include "Engine/Net/Http.h"
#include "Engine/UI/Graphic.h"

namespace Kestrune::CoroutineTemplate {

using namespace Engine;

namespace {

/// One of a transform's three-part values.
struct Property {
    // Pointers to a getter and its setter, so that one Interpolate serves position, angles and
    // scale in either space.
    Vector3 (Transform::*get)() const;
    void (Transform::*set)(Vector3);
};

Property PositionIn(Space space) {
    return space == Space::World ? Property{&Transform::Position, &Transform::SetPosition}
                                 : Property{&Transform::LocalPosition, &Transform::SetLocalPosition};
}

Property AnglesIn(Space space) {
    return space == Space::World ? Property{&Transform::EulerAngles, &Transform::SetEulerAngles}
                                 : Property{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
}

glm::bvec3 Selected(Axis axis) {
    // The letters of the enum's own name choose the axes: XZ gives true, false, true. ALL has none
    // of these letters, so it is spelled out.
    const std::string_view name = axis == Axis::ALL ? "XYZ" : EnumName(axis);
    return {name.find('X') != name.npos, name.find('Y') != name.npos, name.find('Z') != name.npos};
}

Routine Interpolate(float time, Ref<Transform> transform, Property property, Vector3 end, Axis axis, Action onEnd,
                    Settings settings) {
    // Takes the chosen axes from the new value and the others from the transform as it is at that
    // moment, so another routine can move those meanwhile.
    const auto write = [=](Vector3 value) {
        (*transform.*property.set)(glm::mix((*transform.*property.get)(), value, Selected(axis)));
    };
    co_await Base<Vector3>(time, (*transform.*property.get)(), end, write, onEnd, settings);
}

// Lets the functions that take an owner accept a null transform.
Ref<Transform> OrOwners(Ref<Transform> transform, const Component& owner) {
    return transform ? transform : owner.GetTransform();
}

}

Routine WaitAndDo(float time, Action action) {
    co_await Seconds(time);
    if (action) action();
}

Routine WaitAndDoUnscaled(float time, Action action) {
    // A time of 0 or less becomes a wait of one millisecond.
    co_await RealSeconds(std::max(time, 0.001f));
    if (action) action();
}

Routine DoAfterNextFrame(Action action) { return WaitAndDo(0, std::move(action)); }

Routine Repeat(int repetitions, Vector2 interval, std::function<void(int)> action, Action onEnd) {
    // With ENDLESS the index stays at the largest `int` instead of overflowing. With 0 repetitions
    // only `onEnd` is called.
    for (int index = 0; repetitions == ENDLESS || index < repetitions; index = SaturatingAdd(index, 1)) {
        // The wait comes before the action: 3 repetitions at an interval of 2 act at about 2, 4
        // and 6 seconds. Equal bounds draw no random number.
        co_await Seconds(interval.x == interval.y ? interval.x : Random::Range(interval.x, interval.y));
        action(index);
    }
    if (onEnd) onEnd();
}

Routine BaseCor(float time, std::function<void(float)> action, Action onEnd, Settings settings) {
    // The reference stays valid across the waits because `settings` is a by-value parameter, kept
    // in the coroutine's frame.
    const Curve& curve = settings.curve;
    if (settings.delay > 0) {
        // Without a delay `invokeOnceBeforeDelay` has no effect, as the loop gives the value at 0
        // straight away.
        if (settings.invokeOnceBeforeDelay) action(curve.Evaluate(0));
        co_await Seconds(settings.delay);
    }
    do {
        // For a time of 1 and frames of 0.25 the curve is read at 0, 0.25, 0.5 and 0.75. A time of
        // 0 skips both loops, so nothing is divided by it.
        for (float t = 0; t < time; t += Time::DeltaTime()) {
            action(curve.Evaluate(t / time));
            co_await NextFrame();
        }
        // The way back reads the same curve in reverse: 1, 0.75, 0.5 and 0.25 in that example.
        for (float t = time; settings.pingPong && t > 0; t -= Time::DeltaTime()) {
            action(curve.Evaluate(t / time));
            co_await NextFrame();
        }
        // Frames seldom land exactly on the end, so it is written separately: 0 after a ping-pong,
        // otherwise 1.
        action(curve.Evaluate(settings.pingPong ? 0 : 1));
        // Called once per round, so a repeating routine calls it again and again.
        if (onEnd) onEnd();
        // This wait follows the last round too, so whatever awaits this routine, such as a chain's
        // next link, goes on only after it.
        co_await Seconds(settings.interval);
    } while (settings.repeat);
}

Routine ChangeColorCor(float time, Ref<Graphic> graphic, Color color, Action onEnd, Settings settings) {
    // The start colour is read once, so with `repeat` every round begins from it again.
    co_await Base<Color>(
        time, graphic->GetColor(), color, [graphic](Color value) { graphic->SetColor(value); }, onEnd, settings);
}

Routine ChangeAlphaCor(float time, Ref<Graphic> graphic, float alpha, Action onEnd, Settings settings) {
    co_await Base<float>(
        time, graphic->Alpha(), alpha, [graphic](float value) { graphic->SetAlpha(value); }, onEnd, settings);
}

Routine MoveToCor(float time, Ref<Transform> transform, Vector3 position, Axes axes, Action onEnd, Settings settings) {
    return Interpolate(time, transform, PositionIn(axes.space), position, axes.axis, onEnd, settings);
}

Routine ScaleToCor(float time, Ref<Transform> transform, Vector3 scale, Axes axes, Action onEnd, Settings settings) {
    // Scale is handled in local space only: `axes.space` is ignored and just `axes.axis` counts.
    return Interpolate(time, transform, {&Transform::LocalScale, &Transform::SetLocalScale}, scale, axes.axis, onEnd,
                       settings);
}

Routine RotateToCor(float time, Ref<Transform> transform, Vector3 degrees, Axes axes, Action onEnd, Settings settings) {
    return Interpolate(time, transform, AnglesIn(axes.space), degrees, axes.axis, onEnd, settings);
}

Routine RotateCor(float time, Ref<Transform> transform, Vector3 degrees, Axes axes, Action onEnd, Settings settings) {
    // The target is fixed at the start: 30 degrees plus 90 gives 120. With `repeat` each round
    // goes from 30 to 120 again, not on to 210.
    co_await RotateToCor(time, transform, (*transform.*AnglesIn(axes.space).get)() + degrees, axes, onEnd, settings);
}

Routine CheckInternetConnectionCor(std::function<void(bool)> callback, float timeout, std::string echoServer) {
    if (echoServer.empty()) echoServer = World::Get<Application>().Setting("echoServer").AsText();
    const HttpResponse response =
        co_await HttpCall({.url = echoServer, .method = HttpMethod::Head, .timeoutSeconds = timeout});
    // The callback gets an answer after a failed request as well. Other success codes, such as
    // 204, count as false.
    callback(response.IsSuccess() && response.status == 200);
}

CoroutineItem WaitAndDoCoroutine(Component& owner, float time, Action action) {
    return Start(owner, WaitAndDo, time, action);
}

CoroutineItem WaitAndDoCoroutineUnscaled(Component& owner, float time, Action action) {
    return Start(owner, WaitAndDoUnscaled, time, action);
}

CoroutineItem DoAfterNextFrameCoroutine(Component& owner, Action action) {
    return Start(owner, DoAfterNextFrame, action);
}

CoroutineItem RepeatCoroutine(Component& owner, int repetitions, Vector2 interval, std::function<void(int)> action,
                              Action onEnd) {
    return Start(owner, Repeat, repetitions, interval, action, onEnd);
}

CoroutineItem RepeatCoroutine(Component& owner, int repetitions, float interval, std::function<void(int)> action,
                              Action onEnd) {
    // Both bounds get the same value, which makes Repeat wait a fixed time.
    return RepeatCoroutine(owner, repetitions, Vector2(interval), action, onEnd);
}

CoroutineItem LerpCoroutine(Component& owner, float time, std::function<void(float)> action, Action onEnd,
                            Settings settings) {
    return Start(owner, BaseCor, time, action, onEnd, settings);
}

CoroutineItem ChangeColor(Component& owner, float time, Ref<Graphic> graphic, Color color, Action onEnd,
                          Settings settings) {
    return Start(owner, ChangeColorCor, time, graphic, color, onEnd, settings);
}

CoroutineItem ChangeAlpha(Component& owner, float time, Ref<Graphic> graphic, float alpha, Action onEnd,
                          Settings settings) {
    return Start(owner, ChangeAlphaCor, time, graphic, alpha, onEnd, settings);
}

CoroutineItem MoveTo(Component& owner, float time, Ref<Transform> transform, Vector3 position, Axes axes, Action onEnd,
                     Settings settings) {
    // A null transform is replaced here, before the item stores its arguments, so later starts use
    // the same transform.
    return Start(owner, MoveToCor, time, OrOwners(transform, owner), position, axes, onEnd, settings);
}

CoroutineItem ScaleTo(Component& owner, float time, Ref<Transform> transform, Vector3 scale, Axes axes, Action onEnd,
                      Settings settings) {
    return Start(owner, ScaleToCor, time, OrOwners(transform, owner), scale, axes, onEnd, settings);
}

CoroutineItem RotateTo(Component& owner, float time, Ref<Transform> transform, Vector3 degrees, Axes axes, Action onEnd,
                       Settings settings) {
    return Start(owner, RotateToCor, time, OrOwners(transform, owner), degrees, axes, onEnd, settings);
}

CoroutineItem Rotate(Component& owner, float time, Ref<Transform> transform, Vector3 degrees, Axes axes, Action onEnd,
                     Settings settings) {
    // Each start of the item reads the angles anew, so starting it again after it has ended turns
    // the transform further by the same amount.
    return Start(owner, RotateCor, time, OrOwners(transform, owner), degrees, axes, onEnd, settings);
}

CoroutineItem CheckInternetConnection(Component& owner, std::function<void(bool)> callback, float timeout,
                                      std::string echoServer) {
    // An empty address is passed on as it is; the routine looks up the setting each time it runs.
    return Start(owner, CheckInternetConnectionCor, callback, timeout, echoServer);
}

}
