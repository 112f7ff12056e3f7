#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Engine/Math/Math.h"

namespace Kestrune::Core::Input {

/// A named input with the three phases that receivers can hear.
struct InputAction {
    std::string_view name;
    Engine::Event<> Started{};
    Engine::Event<> Performed{};
    Engine::Event<> Canceled{};
};

/// The framework's input actions, over the engine's pointer: the first finger, or the mouse with its left button. While
/// enabled it looks at the pointer once a frame.
class DefaultInputs final : public Engine::Object {
public:
    /// Each handler hears all three phases of its action.
    class ITouchActions : public Engine::Object {
    public:
        virtual void OnPrimaryTouch() = 0;
        virtual void OnPrimaryPosition() = 0;
    };

    /// The action map "Touch".
    struct TouchActions {
        InputAction PrimaryTouch{"PrimaryTouch"};        // started and performed at the press, cancelled at the release
        InputAction PrimaryPosition{"PrimaryPosition"};  // performed when the pointer has moved

        void AddCallbacks(ITouchActions& receiver);
        void RemoveCallbacks(ITouchActions& receiver);
        /// In place of all earlier receivers.
        void SetCallbacks(ITouchActions& receiver);

    private:
        std::vector<Engine::Ref<ITouchActions>> _receivers;
    };

    TouchActions Touch;

    void Enable();
    /// A press under way is cancelled.
    void Disable();
    void Dispose() { Disable(); }

    /// By its name, with or without "Touch/". Null when there is none.
    InputAction* FindAction(std::string_view name);
    /// The value of "PrimaryPosition", in pixels.
    Engine::Vector2 Position() const { return _position; }

private:
    Engine::Routine Poll();
    void SetPressed(bool isPressed);

    Engine::RoutineHandle _polling;
    Engine::Vector2 _position{0};
    bool _isPressed = false;
};

}
