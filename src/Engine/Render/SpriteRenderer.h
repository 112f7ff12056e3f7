#pragma once

#include <memory>

#include "Engine/Render/Material.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class Sprite;

/// Shows a sprite in the world, centred on its object in that object's XY plane. Fields: "sprite", "color",
/// "pixelsPerUnit", "blend", "facesCamera" and "sortingOrder".
class SpriteRenderer final : public Renderer {
public:
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Draw(DrawList& list) override;

private:
    void Describe(Fields& field) override;

    std::shared_ptr<const Sprite> _sprite;
    Color _color = WHITE;
    float _pixelsPerUnit = 100;
    BlendMode _blend = BlendMode::Alpha;
    bool _facesCamera = false;
};

}
