#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

/// A perspective view along its object's forward axis, filling the screen. Cameras draw in the order of their depth:
/// the first is the main one and brings sky and shadows, and each later one draws its layers on top of that picture.
class Camera final : public EngineComponent {
public:
    /// Null when no camera is enabled.
    static Ref<Camera> Main();

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClipPlane() const { return _nearClipPlane; }
    float FarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float metres) { _farClipPlane = metres; }
    int Depth() const { return _depth; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask layers) { _cullingMask = layers; }
    /// Shown where there is no sky.
    Color BackgroundColor() const { return _backgroundColor; }
    float Aspect() const;

    // Screen points are pixels and viewport points 0 to 1, both from the bottom left. Their z is the distance in front
    // of the camera: negative behind it.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    Matrix4 WorldToClip() const;
    /// How far the view reaches to the right and up, one metre ahead.
    Vector2 HalfExtent() const;

private:
    void Describe(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;

    float _fieldOfView = 60;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 500;
    int _depth = 0;
    LayerMask _cullingMask = LayerMask::All();
    Color _backgroundColor = BLACK;
};

}
