/*
 * Tints one renderer through its property block, once its shared material is known to use the
 * vertex-lit shader. The first matching shader is kept in the world, and later checks compare
 * pointers with it instead of names.
 */
#include "GameModules/UberBRP/CustomColorTint.h"

#include "Engine/Engine.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Shader.h"
#include "GameModules/UberBRP/UberConstants.h"

namespace UberBRP {

using namespace Engine;

namespace {

/// The first shader met under the right name. Another of the same name does not count.
struct DesiredShader final : Object {
    std::shared_ptr<const Shader> shader;
};

}

void CustomColorTint::SetColor(Color color) {
    MeshRenderer& renderer = *GetComponent<MeshRenderer>();
    if (!IsDesireedShader(*renderer.SharedMaterial()))
        return Log::Error(
            "Custom Color Tint Placed On Wrong Material! Change Material Shader To 'UberBRP/VertexLit' ({})",
            GetSceneObject().Path());
    // Stored only after the check, so a rejected call leaves the previous colour in place.
    _color = color;
    _propertyBlock.SetColor(UberConstants::VERTEX_TINT_COLOR_PROP, color);
    renderer.SetPropertyBlock(_propertyBlock);
}

bool CustomColorTint::IsDesireedShader(const Material& material) {
    // A reference to the shared entry, so that the assignment below is seen by the checks of other
    // components too.
    std::shared_ptr<const Shader>& desired = World::Get<DesiredShader>().shader;
    const std::shared_ptr<const Shader>& shader = material.GetShader();
    if (!desired && shader && shader->Name() == UberConstants::UBER_VERTEX_LIT_SHADER) desired = shader;
    return desired && desired == shader;
}

void CustomColorTint::Describe(Fields& field) { field("_color", _color); }

}
