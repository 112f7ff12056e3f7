#pragma once

#include <array>

#include "Engine/Math/Math.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

/// A ribbon along the way that its object has come, facing the camera, which narrows and fades with age.
/// Fields: "time", "width", "color" and "minSpeed".
class TrailRenderer final : public Renderer {
public:
    void Clear() { _count = 0; }
    void Draw(DrawList& list) override;

private:
    static constexpr std::size_t MAX_POINTS = 16;

    struct Point {
        Vector3 position{};
        double birth = 0;  // game time
    };

    void Describe(Fields& field) override;
    void OnLateUpdate() override;

    float _time = 0.3f;   // seconds that a point lasts
    float _width = 0.1f;  // metres
    Color _color = WHITE;
    float _minSpeed = 0;  // m/s; a slower stretch is unseen, and one half as fast again is at full strength

    std::array<Point, MAX_POINTS> _points;  // the newest first
    std::size_t _count = 0;
};

}
