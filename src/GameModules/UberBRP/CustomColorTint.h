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
    /// On a renderer with another shader it changes nothing and logs an error that ends with its object's path in
    /// parentheses, since a log line carries no object of its own.
    void SetColor(Engine::Color color);

    static bool IsDesireedShader(const Engine::Material& material);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override { SetColor(_color); }

    Engine::Color _color = Engine::WHITE;
    Engine::PropertyBlock _propertyBlock;
};

}
