/*
 * Turns the component's state into one entry of the draw list, or none if there is nothing to see.
 * The material is loaded when first needed and stays shared until `GetMaterial` gives this
 * renderer a copy to change. World scale, camera offset, bounds and draw distance are worked out
 * anew in each `Draw`.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Engine.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Mesh.h"

namespace Engine {

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() {
    if (!_material) _material = LoadResource<Material>("Materials/Lit.json");
    return _material;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // The new material may be shared with others, so the next `GetMaterial` has to copy again.
    _ownsMaterial = false;
}

Material& MeshRenderer::GetMaterial() {
    // The exchange sets the flag and returns its old value, so only the first call copies.
    if (!std::exchange(_ownsMaterial, true)) _material = SharedMaterial()->Copy();
    return *_material;
}

void MeshRenderer::Draw(DrawList& list) {
    if (!_mesh || SquaredLength(GetTransform().WorldScale()) < 1e-7f) return;
    MeshDraw draw{.mesh = _mesh.get(),
                  .material = SharedMaterial().get(),
                  .localToWorld = GetTransform().LocalToWorld(),
                  .castsShadows = _castsShadows && !_followsCamera};
    // Must come before the bounds, which are measured against the camera where the mesh is really
    // drawn.
    if (_followsCamera) draw.localToWorld[3] += Vector4(list.ViewPosition(), 0);
    const Bounds bounds = _mesh->GetBounds().Transformed(draw.localToWorld);
    if (_drawDistance > 0 && bounds.DistanceTo(list.ViewPosition()) > _drawDistance) return;

    const Vector4* tint = _properties.Find(TINT_PROPERTY);
    if (tint) draw.tint = Color{tint->r, tint->g, tint->b, tint->a};
    // The tint travels in the draw itself. A block with just the tint has 1 property, not more
    // than 1, and is not passed on; with any second property the whole block is.
    if (_properties.All().size() > (tint ? 1u : 0u)) draw.properties = &_properties;
    list.Add(draw, bounds);
}

void MeshRenderer::Describe(Fields& field) {
    Renderer::Describe(field);
    field("mesh", _mesh);
    field("material", _material);
    field("properties", _properties);
    field("drawDistance", _drawDistance);
    field("castsShadows", _castsShadows);
    field("followsCamera", _followsCamera);
}

}
