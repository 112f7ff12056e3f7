/*
 * Puts the pointer services behind interfaces, so that games depend only on events and positions.
 * `InputBasicService` owns the polling; drags and swipes listen to its `OnTouch` and `OnRelease`
 * independently, and a single gesture can raise both. Finding the direction is a service of its
 * own, so the installer's binding decides between four and eight directions.
 */
#pragma once

#include <span>

#include "Engine/Injection/Installer.h"
#include "GameModules/Core/Input/DefaultInputs.h"

// Presses, drags and swipes of the pointer, for games that steer by them. Positions are pixels.
namespace Kestrune::Core::Input {

class IInputBasicService {
public:
    Engine::Event<> OnTouch;
    Engine::Event<> OnRelease;

    virtual Engine::Vector2 GetMousePosition() const = 0;

protected:
    ~IInputBasicService() = default;
};

class InputBasicService final : public Engine::Object, public IInputBasicService {
public:
    InputBasicService();

    // The position found by the last poll, which stays put while the service is disabled.
    Engine::Vector2 GetMousePosition() const override { return _defaultInputs.Position(); }
    void Enable() { _defaultInputs.Enable(); }
    // With a press under way this raises `OnRelease`, which ends a drag and sends a swipe.
    void Disable() { _defaultInputs.Disable(); }

private:
    DefaultInputs _defaultInputs;
};

class IInputDragService {
public:
    /// The movement since the last report, as shares of the screen's width and height.
    Engine::Event<Engine::Vector2> OnDragAction;

protected:
    ~IInputDragService() = default;
};

class InputDragService final : public Engine::Object, public IInputDragService {
public:
    explicit InputDragService(Engine::Ref<IInputBasicService> inputBasicService);

private:
    Engine::Routine Drag();

    Engine::Ref<IInputBasicService> _inputBasicService;
    // True from press to release; `Drag` keeps running while it is.
    bool _isDragging = false;
};

enum class SwipeDirection { None, Up, Down, Left, Right, UpRight, UpLeft, DownRight, DownLeft };

struct SwipeData {
    Engine::Vector2 StartPosition{0};
    Engine::Vector2 EndPosition{0};
    SwipeDirection Direction = SwipeDirection::None;
};

struct CardinalDirection {
    SwipeDirection direction;
    // Need not have length 1: a longer vector passes the threshold at a wider angle.
    Engine::Vector2 vector;
};

class ISwipeDirectionsService {
public:
    /// `direction` has length 1 or 0.
    virtual SwipeDirection FindSwipe(Engine::Vector2 direction) const = 0;

protected:
    ~ISwipeDirectionsService() = default;
};

class Swipe4DirectionsService final : public Engine::Object, public ISwipeDirectionsService {
public:
    static std::span<const CardinalDirection> GetCardinalDirections();
    SwipeDirection FindSwipe(Engine::Vector2 direction) const override;
};

/// The straight directions reach about 25 degrees to each side; the diagonals take the rest.
class Swipe8DirectionsService final : public Engine::Object, public ISwipeDirectionsService {
public:
    static std::span<const CardinalDirection> GetCardinalDirections();
    SwipeDirection FindSwipe(Engine::Vector2 direction) const override;
};

class IInputSwipeService {
public:
    /// At every release; a tap has the direction `None`.
    Engine::Event<SwipeData> OnSwipe;

protected:
    ~IInputSwipeService() = default;
};

class InputSwipeService final : public Engine::Object, public IInputSwipeService {
public:
    InputSwipeService(Engine::Ref<IInputBasicService> inputBasic,
                      Engine::Ref<ISwipeDirectionsService> swipeDirectionsService);

    // Pairs the direction with the positions stored last. Before the first release the end
    // position is still zero.
    SwipeData GetSwipeData(SwipeDirection direction) const {
        return {_startTouchPosition, _endTouchPosition, direction};
    }
    // Also open to callers with a direction of their own; the positions are then still those of
    // the last gesture.
    void SendSwipe(SwipeDirection direction) { OnSwipe.Raise(GetSwipeData(direction)); }

private:
    void DetectSwipe();

    Engine::Ref<IInputBasicService> _inputBasic;
    Engine::Ref<ISwipeDirectionsService> _swipeDirectionsService;
    // Written at the press, while the end is written at the release, just before the direction is
    // worked out.
    Engine::Vector2 _startTouchPosition{0};
    Engine::Vector2 _endTouchPosition{0};
};

class InputInstaller final : public Engine::Installer {
    void InstallBindings(Engine::Container& container) override;
};

}
