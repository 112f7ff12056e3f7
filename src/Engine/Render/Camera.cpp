#include "Engine/Render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "Engine/Core/Screen.h"
#include "Engine/Engine.h"
#include "Engine/Render/Graphics.h"

namespace Engine {

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = World::Get<Graphics>()._cameras;
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::Aspect() const {
    const Vector2 size = World::Get<Screen>().Size();
    return size.x / size.y;
}

Vector2 Camera::HalfExtent() const {
    return Vector2(Aspect(), 1) * std::tan(Clamp(_fieldOfView, 1, 179) * DEG_TO_RAD / 2);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 seen = GetTransform().InverseTransformDirection(world - GetTransform().Position());
    if (seen.z == 0) return {0.5f, 0.5f, 0};
    return {Vector2(seen) / (2 * seen.z * HalfExtent()) + 0.5f, seen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return WorldToViewportPoint(world) * Vector3(World::Get<Screen>().Size(), 1);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector3 seen = Vector3((Vector2(viewport) * 2.0f - 1.0f) * HalfExtent(), 1) * viewport.z;
    return GetTransform().Position() + GetTransform().TransformDirection(seen);
}

Matrix4 Camera::WorldToClip() const {
    const Vector2 half = HalfExtent() * _nearClipPlane;
    const Matrix4 projection = glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _nearClipPlane, _farClipPlane);
    return projection * glm::inverse(Compose(GetTransform().Position(), GetTransform().Rotation(), Vector3(1)));
}

void Camera::Describe(Fields& field) {
    field("fieldOfView", _fieldOfView);
    field("nearClipPlane", _nearClipPlane);
    field("farClipPlane", _farClipPlane);
    field("depth", _depth);
    field("cullingMask", _cullingMask);
    field("backgroundColor", _backgroundColor);
}

void Camera::OnEnable() {
    std::vector<Camera*>& cameras = World::Get<Graphics>()._cameras;
    cameras.insert(std::ranges::upper_bound(cameras, _depth, {}, &Camera::Depth), this);
}

void Camera::OnDisable() { std::erase(World::Get<Graphics>()._cameras, this); }

}
