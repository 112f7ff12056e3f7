#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Math/Math.h"

namespace Engine {

/// The surface that the game is shown on, in pixels with the origin at the bottom left. The host keeps it up to date.
class Screen final : public Object {
public:
    /// The size or the safe area has changed.
    Event<> Changed;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {_width, _height}; }
    /// The part that no notch or system bar covers.
    Rect SafeArea() const { return _safeArea; }
    float Dpi() const { return _dpi; }

    /// Also makes the whole screen safe.
    void Resize(int width, int height) {
        _width = std::max(width, 1);
        _height = std::max(height, 1);
        SetSafeArea({{0, 0}, Size()});
    }
    void SetSafeArea(Rect area) {
        _safeArea = area;
        Changed.Raise();
    }
    void SetDpi(float dpi) { _dpi = dpi; }

private:
    int _width = 540;
    int _height = 960;
    Rect _safeArea{{0, 0}, {540, 960}};
    float _dpi = 200;
};

}
