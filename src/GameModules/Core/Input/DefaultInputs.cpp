/*
 * Turns the engine's pointer into action events. `Enable` starts a routine that compares the
 * pointer with what the last poll found and raises events only for a change; `TouchActions`
 * connects receivers to those events; `Disable` ends the routine and closes an open press.
 */
#include "GameModules/Core/Input/DefaultInputs.h"

#include "Engine/Input/Input.h"

namespace Kestrune::Core::Input {

using namespace Engine;

namespace {

std::array<Event<>*, 3> PhasesOf(InputAction& action) { return {&action.Started, &action.Performed, &action.Canceled}; }

}

void DefaultInputs::TouchActions::AddCallbacks(ITouchActions& receiver) {
    // Keeps a receiver that is added twice from being listed and called twice.
    RemoveCallbacks(receiver);
    _receivers.emplace_back(receiver);
    for (Event<>* phase : PhasesOf(PrimaryTouch)) phase->Add(&receiver, &ITouchActions::OnPrimaryTouch);
    for (Event<>* phase : PhasesOf(PrimaryPosition)) phase->Add(&receiver, &ITouchActions::OnPrimaryPosition);
}

void DefaultInputs::TouchActions::RemoveCallbacks(ITouchActions& receiver) {
    std::erase(_receivers, Ref<ITouchActions>(receiver));
    for (InputAction* action : {&PrimaryTouch, &PrimaryPosition})
        for (Event<>* phase : PhasesOf(*action)) phase->Remove(&receiver);
}

void DefaultInputs::TouchActions::SetCallbacks(ITouchActions& receiver) {
    // The list is emptied first because `RemoveCallbacks` erases from it, which would upset a loop
    // over it. Receivers that are gone are skipped.
    for (const Ref<ITouchActions>& earlier : std::exchange(_receivers, {}))
        if (earlier) RemoveCallbacks(*earlier);
    AddCallbacks(receiver);
}

void DefaultInputs::Enable() {
    if (!_polling.IsRunning()) _polling = StartRoutine(*this, Poll());
}

void DefaultInputs::Disable() {
    _polling.Stop();
    // With the polling stopped, no later frame would report the release.
    SetPressed(false);
}

InputAction* DefaultInputs::FindAction(std::string_view name) {
    constexpr std::string_view MAP = "Touch/";
    if (name.starts_with(MAP)) name.remove_prefix(MAP.size());
    for (InputAction* action : {&Touch.PrimaryTouch, &Touch.PrimaryPosition})
        if (action->name == name) return action;
    return nullptr;
}

Routine DefaultInputs::Poll() {
    while (true) {
        co_await NextFrame();
        const auto& input = World::Get<Engine::Input>();
        const Vector2 position = input.PointerPosition();
        // The new position is stored before the event, and the position goes before the press, so
        // handlers of either read where the pointer is now.
        if (std::exchange(_position, position) != position) Touch.PrimaryPosition.Performed.Raise();
        SetPressed(input.IsPointerHeld());
    }
}

void DefaultInputs::SetPressed(bool isPressed) {
    // A hold of ten frames raises `Started` once, in the first; the other nine return here.
    if (std::exchange(_isPressed, isPressed) == isPressed) return;
    if (!isPressed) return Touch.PrimaryTouch.Canceled.Raise();
    Touch.PrimaryTouch.Started.Raise();
    Touch.PrimaryTouch.Performed.Raise();
}

}
