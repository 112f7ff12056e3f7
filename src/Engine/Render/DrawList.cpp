#include "Engine/Render/DrawList.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

void DrawList::Begin(const Camera& camera, const ShadowVolume* shadowVolume) {
    _camera = &camera;
    _viewPosition = camera.GetTransform().Position();
    _viewRotation = camera.GetTransform().Rotation();
    _view = Frustum(camera.WorldToClip());
    _shadowVolume = shadowVolume;
    _visible.clear();
    _shadowCasters.clear();
    _transparent.Clear();
}

bool DrawList::SeesLayer(int layer) const { return _camera->CullingMask().Contains(layer); }

void DrawList::Add(const MeshDraw& draw) {
    if (draw.mesh) Add(draw, draw.mesh->GetBounds().Transformed(draw.localToWorld));
}

void DrawList::Add(const MeshDraw& draw, const Bounds& bounds) {
    const bool isSeen = Sees(bounds);
    const bool isInShadow = (isSeen || draw.castsShadows) && IsInShadowVolume(bounds);
    if (!isSeen && !isInShadow) return;
    if (!draw.mesh || draw.mesh->triangles.empty() || !draw.material || !draw.material->GetShader()) return;

    // Large things are mostly ground and backdrop, which lie behind the small ones near them.
    const float distance = bounds.DistanceTo(_viewPosition) + glm::length(bounds.Size()) / 2;
    if (!(distance < std::numeric_limits<float>::infinity())) return;
    if (isSeen) _visible.push_back({draw, distance, isInShadow && draw.receivesShadows});

    const bool casts = isInShadow && draw.castsShadows && draw.material->Blend() == BlendMode::Opaque;
    if (!casts || (!isSeen && !SeesShadowOf(bounds))) return;
    _shadowCasters.push_back({draw, distance});
    if (draw.shadowMesh) _shadowCasters.back().draw.mesh = draw.shadowMesh;
}

bool DrawList::SeesShadowOf(const Bounds& bounds) const {
    constexpr float MAX_DROP = 3;  // metres from the foot of something to the ground that it shades
    const Vector3 direction = _shadowVolume->sunDirection;
    const Vector3 reach = direction * (bounds.Size().y + MAX_DROP) / std::max(-direction.y, 0.1f);
    Bounds swept = bounds;
    swept.Add(Bounds{bounds.min + reach, bounds.max + reach});
    return Sees(swept);
}

}
