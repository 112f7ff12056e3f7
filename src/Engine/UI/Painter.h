#pragma once

#include <array>
#include <span>

#include "Engine/Render/Sprite.h"
#include "Engine/Render/TriangleBatches.h"

namespace Engine {

/// What a `Graphic` draws with. Positions are in the graphic's own space. The painter adds its pose, material and mask,
/// and the alpha of the groups above it, but not its colour.
class Painter {
public:
    Painter(TriangleBatches& batches, const BatchStyle& style, const Matrix4& toWorld, Color tint, float pixelsPerUnit)
        : _batches(batches), _style(style), _toWorld(toWorld), _tint(tint), _pixelsPerUnit(pixelsPerUnit) {}

    /// How large one unit of the graphic is on the screen.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetBlend(BlendMode blend) { _style.blend = blend; }
    /// Cuts what follows to these pixels of the screen, in place of any mask.
    void SetClip(Rect screenRect) { _style.clip = screenRect; }

    /// `part` of the picture, which as a whole runs from (0, 0) to (1, 1), stretched over `rect`.
    void DrawRect(Rect rect, const TextureRegion& picture, Color color, Rect part = {{0, 0}, {1, 1}});
    /// The corners are in order around it.
    void DrawQuad(const Texture* texture, std::array<BatchVertex, 4> corners);

    /// The corners for `DrawRect`, anticlockwise from the bottom left.
    static std::array<BatchVertex, 4> Corners(Rect rect, const TextureRegion& picture, Color color, Rect part);

private:
    TriangleBatches& _batches;
    BatchStyle _style;
    Matrix4 _toWorld;
    Color _tint;
    float _pixelsPerUnit;
};

}
