/*
 * Turns a sprite into one textured quad and adds it to the list's transparent batches if it is in
 * view.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Engine.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

void SpriteRenderer::Draw(DrawList& list) {
    if (!_sprite || _color.a <= 0) return;
    const Transform& transform = GetTransform();
    const Matrix4 pose = _facesCamera ? Compose(transform.Position(), list.ViewRotation(), transform.WorldScale())
                                      : transform.LocalToWorld();
    // The first call for a sprite decodes and packs it; the corners need the resulting UVs.
    const TextureRegion& region = _sprite->Region();
    const Vector2 size = _sprite->Size() / _pixelsPerUnit;
    Bounds bounds;
    const auto corner = [&](Vector2 point) {
        // A sprite of 200 by 100 pixels at 100 per unit is 2 by 1, so its bottom left lies at (-1,
        // -0.5).
        const Vector3 position = pose * Vector4((point - 0.5f) * size, 0, 1);
        bounds.Add(position);
        return BatchVertex{position, region.UvAt(point), _color};
    };
    // The corners go round the edge, as `AddQuads` expects. Building them also fills `bounds`,
    // which the next test reads.
    const std::array corners{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    if (!list.Sees(bounds)) return;
    list.Transparent().AddQuads({.texture = region.texture.get(), .blend = _blend}, corners);
}

void SpriteRenderer::Describe(Fields& field) {
    Renderer::Describe(field);
    field("sprite", _sprite);
    field("color", _color);
    field("pixelsPerUnit", _pixelsPerUnit);
    field("blend", _blend);
    field("facesCamera", _facesCamera);
}

}
