#pragma once

#include "Engine/Render/PropertyBlock.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Material;
}

namespace UberBRP {

/// Tints the mesh on its object through a property block, so that it still shares its material and its draw call with
/// others. Only the vertex-lit shader can be tinted.
class CustomColorTint final : public Engine::Component {
public:
    Engine::Color ColorTint() const { return _color; }
    void SetColorTint(Engine::Color color) { SetColor(color); }
    /// On a renderer with another shader it logs an error and changes nothing.
    void SetColor(Engine::Color color);

    static bool IsDesireedShader(const Engine::Material& material);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override { SetColor(_color); }

    Engine::Color _color = Engine::WHITE;
    Engine::PropertyBlock _propertyBlock;
};

}
