#pragma once

#include <memory>

#include "Engine/Render/Bounds.h"
#include "Engine/Render/PropertyBlock.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class Material;
class Mesh;

/// Shows a mesh at its object. Fields: "mesh", "material" (without one, "Materials/Lit.json"), "castsShadows",
/// "properties", "drawDistance" and "followsCamera".
class MeshRenderer final : public Renderer {
public:
    /// The one property that a block can set without costing a draw call.
    static constexpr std::string_view TINT_PROPERTY = "_VertexTintColor";

    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }

    const std::shared_ptr<Material>& SharedMaterial();
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy of its material, made by the first call.
    Material& GetMaterial();

    /// Laid over the material's properties.
    const PropertyBlock& GetPropertyBlock() const { return _properties; }
    void SetPropertyBlock(const PropertyBlock& properties) { _properties = properties; }

    void SetCastsShadows(bool castsShadows) { _castsShadows = castsShadows; }

    void Draw(DrawList& list) override;

private:
    void Describe(Fields& field) override;

    std::shared_ptr<const Mesh> _mesh;
    std::shared_ptr<Material> _material;
    PropertyBlock _properties;
    float _drawDistance = 0;  // metres; 0: up to the far plane
    bool _castsShadows = true;
    bool _followsCamera = false;  // for a backdrop: drawn as if the camera stood at the world's origin
    bool _ownsMaterial = false;
};

}
