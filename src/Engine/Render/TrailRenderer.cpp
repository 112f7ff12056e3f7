/*
 * Records where the object has been in late updates, and draws those points as a strip with two
 * vertices each. Width and opacity fall with a point's age, and opacity also depends on the speed
 * of its stretch.
 */
#include "Engine/Render/TrailRenderer.h"

#include "Engine/Engine.h"
#include "Engine/Render/DrawList.h"

namespace Engine {

void TrailRenderer::Draw(DrawList& list) {
    if (_count < 2) return;
    std::array<BatchVertex, 2 * MAX_POINTS> strip;
    for (std::size_t i = 0; i < _count; ++i) {
        // The oldest point has none after it, so it shares the stretch before it.
        const std::size_t newer = std::min(i, _count - 2);
        const Vector3 stretch = _points[newer].position - _points[newer + 1].position;
        const float speed = glm::length(stretch) / static_cast<float>(_points[newer].birth - _points[newer + 1].birth);
        // With a minimum of 10 m/s, a stretch at 12.5 m/s has a strength of one half.
        const float strength = _minSpeed > 0 ? InverseLerp(_minSpeed, 1.5f * _minSpeed, speed) : 1;
        const float freshness = 1 - Clamp01(static_cast<float>(Time::GameTime() - _points[i].birth) / _time);

        const Vector3 position = _points[i].position;
        const Vector3 side = Normalized(glm::cross(stretch, position - list.ViewPosition())) * (_width * freshness / 2);
        const Color color = _color * Color{1, 1, 1, freshness * strength};
        strip[2 * i] = {position - side, {}, color};
        strip[2 * i + 1] = {position + side, {}, color};
    }
    list.Transparent().AddStrip({}, std::span(strip).first(2 * _count));
}

void TrailRenderer::Describe(Fields& field) {
    Renderer::Describe(field);
    field("time", _time);
    field("width", _width);
    field("color", _color);
    field("minSpeed", _minSpeed);
}

/// The newest point moves along with the object until it is far enough in time from the next to be left behind.
void TrailRenderer::OnLateUpdate() {
    // Without this, two points could share a birth time, and `Draw` divides by the difference.
    if (Time::DeltaTime() <= 0) return;
    // At 0.3 s, points are left at least 0.3 / 14, or about 0.021 s, apart. A full array thus
    // spans the whole lifetime, and the point that drops off has already faded out.
    if (_count < 2 || _points[0].birth - _points[1].birth >= _time / (MAX_POINTS - 2)) {
        std::shift_right(_points.begin(), _points.end(), 1);
        _count = std::min(_count + 1, MAX_POINTS);
    }
    _points[0] = {GetTransform().Position(), Time::GameTime()};
}

}
