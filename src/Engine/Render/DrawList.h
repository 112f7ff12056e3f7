#pragma once

#include <span>
#include <vector>

#include "Engine/Render/Bounds.h"
#include "Engine/Render/TriangleBatches.h"

namespace Engine {

class Camera;
class Mesh;

/// One mesh to draw. What it points to must last until the frame ends.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4 localToWorld{1};
    Color32 tint{};
    bool castsShadows = false;
    const PropertyBlock* properties = nullptr;  // costs a draw call of its own
    bool receivesShadows = true;
    const Mesh* shadowMesh = nullptr;  // a simpler one to cast the shadow
};

/// Where there are shadows.
struct ShadowVolume {
    Frustum box;
    Vector3 sunDirection{};
};

/// What one camera draws in one frame. Draws of the same mesh and material become one call.
class DrawList {
public:
    struct Item {
        MeshDraw draw;
        float distance = 0;       // from the camera to its bounds
        bool isInShadow = false;  // it reaches into the shadowed region
    };

    /// `shadowVolume` is null when there are no shadows.
    void Begin(const Camera& camera, const ShadowVolume* shadowVolume);

    const Camera& GetCamera() const { return *_camera; }
    Vector3 ViewPosition() const { return _viewPosition; }
    /// The camera's, for what faces it.
    const Quaternion& ViewRotation() const { return _viewRotation; }
    bool SeesLayer(int layer) const;
    bool Sees(const Bounds& bounds) const { return _view.Touches(bounds); }
    bool IsInShadowVolume(const Bounds& bounds) const { return _shadowVolume && _shadowVolume->box.Touches(bounds); }

    /// Dropped unless it or its shadow can be seen.
    void Add(const MeshDraw& draw);
    /// Spares working out its bounds in the world.
    void Add(const MeshDraw& draw, const Bounds& bounds);
    /// Drawn after all meshes, without writing depth; what ignores depth after all the rest.
    TriangleBatches& Transparent() { return _transparent; }

    // For the device.
    std::span<Item> Visible() { return _visible; }
    std::span<Item> ShadowCasters() { return _shadowCasters; }

private:
    bool SeesShadowOf(const Bounds& bounds) const;

    const Camera* _camera = nullptr;
    Vector3 _viewPosition{};
    Quaternion _viewRotation{};
    Frustum _view;
    const ShadowVolume* _shadowVolume = nullptr;
    std::vector<Item> _visible;
    std::vector<Item> _shadowCasters;
    TriangleBatches _transparent;
};

}
