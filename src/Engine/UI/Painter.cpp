/*
 * Turns rectangles and quads from a graphic's own space into tinted world-space vertices and
 * queues them under the current style, whose blend and clip carry over from one call to the next.
 */
#include "Engine/UI/Painter.h"

namespace Engine {

void Painter::DrawRect(Rect rect, const TextureRegion& picture, Color color, Rect part) {
    if (rect.size.x > 0 && rect.size.y > 0) DrawQuad(picture.texture.get(), Corners(rect, picture, color, part));
}

void Painter::DrawQuad(const Texture* texture, std::array<BatchVertex, 4> corners) {
    // A white tint would leave the colours as they are, so the unpacking and repacking of both is
    // skipped.
    const bool isTinted = _tint != WHITE;
    for (BatchVertex& corner : corners) {
        corner.position = _toWorld * Vector4(corner.position, 1);
        if (!isTinted) continue;
        corner.color = corner.color.ToColor() * _tint;
        corner.outlineColor = corner.outlineColor.ToColor() * _tint;
    }
    _style.texture = texture;
    _batches.AddQuads(_style, corners);
}

std::array<BatchVertex, 4> Painter::Corners(Rect rect, const TextureRegion& picture, Color color, Rect part) {
    const Color32 packed = color;
    const auto at = [&](Vector2 corner) -> BatchVertex {
        return {.position = {rect.min + rect.size * corner, 0},
                .uv = picture.UvAt(part.min + part.size * corner),
                .color = packed};
    };
    return {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})};
}

}
