#pragma once

#include <string>

#include "Engine/Math/Curve.h"
#include "Engine/Math/Math.h"
#include "GameModules/Helpers/CoroutineTemplates/CoroutineItem.h"

namespace Engine {
class Graphic;
}

/// Ready-made delayed, repeated and interpolating routines. Times are scaled seconds unless a name says otherwise.
///
/// Each comes in three forms: the bare routine; a started `CoroutineItem`, from the function that takes an owner; and a
/// link of a chain, from `Chain(owner, isHead, BareRoutine, arguments...)`.
namespace Kestrune::CoroutineTemplate {

inline Engine::Curve LinearCurve() { return Engine::Curve::Linear(); }
inline Engine::Curve EaseInOutCurve() { return Engine::Curve::EaseInOut(); }

/// The options of an interpolation.
struct Settings {
    bool invokeOnceBeforeDelay = false;
    float delay = 0;
    bool pingPong = false;  // goes back to the start before it ends
    bool repeat = false;
    float interval = 0;  // between repeats
    Engine::Curve curve = LinearCurve();
};

enum class Axis { X, Y, Z, XY, XZ, YZ, ALL };
enum class Space { World, Self };

/// The axes that move, and in which space. The other axes keep whatever value they have.
struct Axes {
    Axis axis = Axis::ALL;
    Space space = Space::World;
};

inline constexpr int ENDLESS = -1;

// The bare routines.

Engine::Routine WaitAndDo(float time, Engine::Action action);
Engine::Routine WaitAndDoUnscaled(float time, Engine::Action action);
Engine::Routine DoAfterNextFrame(Engine::Action action);
/// Waits, then calls `action` with 0, 1, 2 ...; each wait is drawn between the two bounds of `interval`.
Engine::Routine Repeat(int repetitions, Engine::Vector2 interval, std::function<void(int)> action,
                       Engine::Action onEnd);
/// Calls `action` in every frame with the curve's value, and last with exactly its end.
Engine::Routine BaseCor(float time, std::function<void(float)> action, Engine::Action onEnd, Settings settings);

template <class T>
Engine::Routine Base(float time, T from, T to, std::function<void(T)> action, Engine::Action onEnd, Settings settings) {
    return BaseCor(
        time, [=](float t) { action(Engine::LerpUnclamped(from, to, t)); }, std::move(onEnd), std::move(settings));
}

// These start from the value that their target has when they begin.
Engine::Routine ChangeColorCor(float time, Engine::Ref<Engine::Graphic> graphic, Engine::Color color,
                               Engine::Action onEnd, Settings settings);
Engine::Routine ChangeAlphaCor(float time, Engine::Ref<Engine::Graphic> graphic, float alpha, Engine::Action onEnd,
                               Settings settings);
Engine::Routine MoveToCor(float time, Engine::Ref<Engine::Transform> transform, Engine::Vector3 position, Axes axes,
                          Engine::Action onEnd, Settings settings);
Engine::Routine ScaleToCor(float time, Engine::Ref<Engine::Transform> transform, Engine::Vector3 scale, Axes axes,
                           Engine::Action onEnd, Settings settings);
Engine::Routine RotateToCor(float time, Engine::Ref<Engine::Transform> transform, Engine::Vector3 degrees, Axes axes,
                            Engine::Action onEnd, Settings settings);
/// By these Euler angles.
Engine::Routine RotateCor(float time, Engine::Ref<Engine::Transform> transform, Engine::Vector3 degrees, Axes axes,
                          Engine::Action onEnd, Settings settings);

/// True only for an answer of 200 to a HEAD request. An empty address means the build setting "echoServer", which
/// ships empty: the check then answers false at once and touches no network. Nothing in the game calls it.
Engine::Routine CheckInternetConnectionCor(std::function<void(bool)> callback, float timeout, std::string echoServer);

// Items and chains.

template <class Bare, class... Arguments>
CoroutineItem Start(Engine::Component& owner, Bare bare, Arguments... arguments) {
    return {owner, [=] { return bare(arguments...); }, true};
}

template <class Bare, class... Arguments>
std::shared_ptr<CoroutineChainItem> Chain(Engine::Component& owner, bool chainHead, Bare bare, Arguments... arguments) {
    return CoroutineChainItem::Create(owner, [=] { return bare(arguments...); }, chainHead);
}

CoroutineItem WaitAndDoCoroutine(Engine::Component& owner, float time, Engine::Action action);
CoroutineItem WaitAndDoCoroutineUnscaled(Engine::Component& owner, float time, Engine::Action action);
CoroutineItem DoAfterNextFrameCoroutine(Engine::Component& owner, Engine::Action action);
CoroutineItem RepeatCoroutine(Engine::Component& owner, int repetitions, Engine::Vector2 interval,
                              std::function<void(int)> action, Engine::Action onEnd = {});
CoroutineItem RepeatCoroutine(Engine::Component& owner, int repetitions, float interval,
                              std::function<void(int)> action, Engine::Action onEnd = {});
CoroutineItem LerpCoroutine(Engine::Component& owner, float time, std::function<void(float)> action,
                            Engine::Action onEnd = {}, Settings settings = {});

template <class T>
CoroutineItem LerpCoroutine(Engine::Component& owner, float time, T from, T to,
                            std::type_identity_t<std::function<void(T)>> action, Engine::Action onEnd = {},
                            Settings settings = {}) {
    return Start(owner, Base<T>, time, from, to, std::move(action), std::move(onEnd), std::move(settings));
}

CoroutineItem ChangeColor(Engine::Component& owner, float time, Engine::Ref<Engine::Graphic> graphic,
                          Engine::Color color, Engine::Action onEnd = {}, Settings settings = {});
CoroutineItem ChangeAlpha(Engine::Component& owner, float time, Engine::Ref<Engine::Graphic> graphic, float alpha,
                          Engine::Action onEnd = {}, Settings settings = {});

// A null transform means the owner's.
CoroutineItem MoveTo(Engine::Component& owner, float time, Engine::Ref<Engine::Transform> transform,
                     Engine::Vector3 position, Axes axes = {}, Engine::Action onEnd = {}, Settings settings = {});
CoroutineItem ScaleTo(Engine::Component& owner, float time, Engine::Ref<Engine::Transform> transform,
                      Engine::Vector3 scale, Axes axes = {}, Engine::Action onEnd = {}, Settings settings = {});
CoroutineItem RotateTo(Engine::Component& owner, float time, Engine::Ref<Engine::Transform> transform,
                       Engine::Vector3 degrees, Axes axes = {}, Engine::Action onEnd = {}, Settings settings = {});
CoroutineItem Rotate(Engine::Component& owner, float time, Engine::Ref<Engine::Transform> transform,
                     Engine::Vector3 degrees, Axes axes = {}, Engine::Action onEnd = {}, Settings settings = {});

CoroutineItem CheckInternetConnection(Engine::Component& owner, std::function<void(bool)> callback, float timeout = 5,
                                      std::string echoServer = {});

}
