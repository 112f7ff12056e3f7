#pragma once

#include <memory>
#include <optional>

#include "Engine/UI/RectTransform.h"

namespace Engine {

class Material;
class Painter;

/// Something that a canvas draws in its object's rectangle; one to an object.
/// Fields: "color", "material", "additive", "blocksPointer", "drawsOnTop".
class Graphic : public EngineComponent {
public:
    RectTransform& GetRectTransform() const { return RectTransform::Of(*this); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Null for the usual shader.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }
    bool IsAdditive() const { return _isAdditive; }
    /// On a world canvas: never hidden by the 3D scene.
    bool DrawsOnTop() const { return _drawsOnTop; }
    void SetDrawsOnTop(bool drawsOnTop) { _drawsOnTop = drawsOnTop; }

    /// Until this is set, it takes presses only if its object or one above has a pointer handler.
    std::optional<bool> BlocksPointer() const { return _blocksPointer; }
    void SetBlocksPointer(bool blocksPointer) { _blocksPointer = blocksPointer; }

    /// Called in every frame in which it is drawn, and never without drawing.
    virtual void Paint(Painter& painter) = 0;

protected:
    void Describe(Fields& field) override;
    /// Reports an object that is no rectangle.
    void OnCreate() override;

private:
    Color _color = WHITE;
    std::shared_ptr<Material> _material;
    std::optional<bool> _blocksPointer;
    bool _isAdditive = false;
    bool _drawsOnTop = false;
};

}
