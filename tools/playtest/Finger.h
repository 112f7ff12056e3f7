#pragma once

#include <utility>

#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"

namespace Tolvane2::Playtest {

/// All that a player can do to the game. Points are pixels from the bottom left; they show from the next frame on.
class Finger {
public:
    /// A point given in shares of the screen's width and height.
    static Engine::Vector2 OnScreen(Engine::Vector2 shares) {
        return shares * Engine::World::Get<Engine::Screen>().Size();
    }

    /// Presses there, or slides there when it is already down.
    void HoldAt(Engine::Vector2 point) {
        if (_isDown && point == _point) return;
        _point = point;
        Report(std::exchange(_isDown, true) ? Engine::TouchPhase::Moved : Engine::TouchPhase::Began);
    }

    void Lift() {
        if (std::exchange(_isDown, false)) Report(Engine::TouchPhase::Ended);
    }

    void Tap(Engine::Vector2 point) {
        Lift();
        HoldAt(point);
        Lift();
    }

private:
    void Report(Engine::TouchPhase phase) const { Engine::World::Get<Engine::Input>().ReportTouch(0, phase, _point); }

    bool _isDown = false;
    Engine::Vector2 _point{};
};

}
