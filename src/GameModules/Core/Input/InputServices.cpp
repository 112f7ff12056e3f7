/*
 * Builds presses, drags and swipes on `DefaultInputs`. The basic service passes on a press and its
 * end as `OnTouch` and `OnRelease`; the drag service reports movement between the two; the swipe
 * service compares the positions at both ends and asks the direction service which way that was.
 */
#include "GameModules/Core/Input/InputServices.h"

#include "Engine/Core/Screen.h"
#include "Engine/Core/World.h"

namespace Kestrune::Core::Input {

using namespace Engine;

namespace {

// In the order in which they are tried. The diagonals are longer than 1, which widens their share.
constexpr CardinalDirection DIRECTIONS[] = {
    {SwipeDirection::Up, {0, 1}},         {SwipeDirection::Down, {0, -1}},      {SwipeDirection::Left, {-1, 0}},
    {SwipeDirection::Right, {1, 0}},      {SwipeDirection::UpRight, {1, 1}},    {SwipeDirection::UpLeft, {-1, 1}},
    {SwipeDirection::DownLeft, {-1, -1}}, {SwipeDirection::DownRight, {1, -1}},
};

// For a swipe of length 1 and a straight candidate, the dot product is the cosine of the angle
// between them. A swipe of zero length gives 0 everywhere and so `None`.
SwipeDirection FirstAbove(float threshold, Vector2 swipe, std::span<const CardinalDirection> candidates) {
    for (const auto& [direction, vector] : candidates)
        if (glm::dot(swipe, vector) > threshold) return direction;
    return SwipeDirection::None;
}

}

InputBasicService::InputBasicService() {
    _defaultInputs.Touch.PrimaryTouch.Started.Add(this, [this] { OnTouch.Raise(); });
    _defaultInputs.Touch.PrimaryTouch.Canceled.Add(this, [this] { OnRelease.Raise(); });
    Enable();
}

InputDragService::InputDragService(Ref<IInputBasicService> inputBasicService) : _inputBasicService(inputBasicService) {
    _inputBasicService->OnTouch.Add(this, [this] {
        _isDragging = true;
        StartRoutine(*this, Drag());
    });
    _inputBasicService->OnRelease.Add(this, [this] { _isDragging = false; });
}

Routine InputDragService::Drag() {
    Vector2 last = _inputBasicService->GetMousePosition();
    while (_isDragging) {
        co_await NextFrame();
        const Vector2 position = _inputBasicService->GetMousePosition();
        // The release may have come during the wait. On a screen 1000 pixels wide, a move of 50 to
        // the right reports 0.05.
        if (_isDragging && position != last) OnDragAction.Raise((position - last) / World::Get<Screen>().Size());
        last = position;
    }
}

std::span<const CardinalDirection> Swipe4DirectionsService::GetCardinalDirections() {
    // The straight directions must stay the first four of the table.
    return std::span(DIRECTIONS).first(4);
}

SwipeDirection Swipe4DirectionsService::FindSwipe(Vector2 direction) const {
    // Just under the cosine of 45 degrees, so an exact diagonal still counts: up and right in
    // equal parts gives `Up`, which is tried first.
    return FirstAbove(0.707f, direction, GetCardinalDirections());
}

std::span<const CardinalDirection> Swipe8DirectionsService::GetCardinalDirections() { return DIRECTIONS; }

SwipeDirection Swipe8DirectionsService::FindSwipe(Vector2 direction) const {
    // The cosine of about 25 degrees. At 30 degrees above right the swipe is (0.866, 0.5): `Right`
    // gets 0.866 and fails, `UpRight` gets 1.366 and wins.
    return FirstAbove(0.906f, direction, GetCardinalDirections());
}

InputSwipeService::InputSwipeService(Ref<IInputBasicService> inputBasic,
                                     Ref<ISwipeDirectionsService> swipeDirectionsService)
    : _inputBasic(inputBasic), _swipeDirectionsService(swipeDirectionsService) {
    _inputBasic->OnTouch.Add(this, [this] { _startTouchPosition = _inputBasic->GetMousePosition(); });
    _inputBasic->OnRelease.Add(this, &InputSwipeService::DetectSwipe);
}

void InputSwipeService::DetectSwipe() {
    _endTouchPosition = _inputBasic->GetMousePosition();
    SendSwipe(_swipeDirectionsService->FindSwipe(Normalized(_endTouchPosition - _startTouchPosition)));
}

void InputInstaller::InstallBindings(Container& container) {
    container.Bind<IInputBasicService, InputBasicService>().NonLazy();
    container.Bind<IInputDragService, InputDragService>().NonLazy();
    container.Bind<ISwipeDirectionsService, Swipe4DirectionsService>();
    container.Bind<IInputSwipeService, InputSwipeService>().NonLazy();
}

}
