#pragma once

#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Math/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger, or the mouse while its button is down. Pixels from the bottom left of the screen.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{};
    Vector2 delta{};  // since the last frame

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// A letter or digit is its upper-case character: `Key{'S'}`.
enum class Key : unsigned char { Backspace = 8, Enter = 13, Escape = 27 };

/// This frame's touches, keys and typed text. The host reports them at any time; they show from the next frame on. A
/// touch always begins and ends in different frames, however short it was.
class Input final : public System {
public:
    Input();

    /// In the order in which they began, those that end in this frame included.
    std::span<const Touch> Touches() const { return _touches; }

    // The pointer is the oldest touch.
    bool IsPointerHeld() const { return !_touches.empty() && !_touches.front().IsOver(); }
    bool WasPointerPressed() const { return !_touches.empty() && _touches.front().phase == TouchPhase::Began; }
    /// Where the pointer is, or last was.
    Vector2 PointerPosition() const { return _pointerPosition; }

    bool WasKeyPressed(Key key) const { return _keys.pressed[static_cast<std::size_t>(key)]; }
    /// UTF-8.
    std::string_view TypedText() const { return _keys.typed; }

    // For the host.
    void ReportTouch(int id, TouchPhase phase, Vector2 position) { _reported.push_back({id, phase, position}); }
    /// Ends every touch without a click, as when the application goes to the background.
    void CancelTouches();
    void ReportKeyPress(Key key) { _reportedKeys.pressed[static_cast<std::size_t>(key)] = true; }
    void ReportText(std::string_view text) { _reportedKeys.typed += text; }

private:
    struct Keys {
        std::bitset<256> pressed;
        std::string typed;
    };

    void OnInput() override;
    /// False when the report has to wait for the next frame.
    bool Apply(const Touch& report);

    std::vector<Touch> _touches;
    std::vector<Touch> _reported;
    Vector2 _pointerPosition{};
    Keys _keys;
    Keys _reportedKeys;
};

}
