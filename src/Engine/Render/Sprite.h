#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/Render/Texture.h"

namespace Engine {

/// Where a picture lies in a texture.
struct TextureRegion {
    std::shared_ptr<const Texture> texture;
    Rect uv{{0, 0}, {1, 1}};

    /// `point` runs from (0, 0) at the picture's bottom left to (1, 1).
    Vector2 UvAt(Vector2 point) const { return uv.min + point * uv.size; }
};

/// A small picture, such as "Sprites/Icons/Coin.png". All sprites share a few large textures, into which each is packed
/// when it is first drawn, so that a screen full of them is one batch.
class Sprite {
public:
    /// Reads the size, and the border from a ".json" file of the same name if there is one.
    static std::shared_ptr<Sprite> Load(const std::string& path);
    /// From pixels with straight alpha. A glyph is a sprite with its distance field in the alpha channel.
    static std::shared_ptr<Sprite> Create(Bitmap bitmap);
    /// The whole of a texture that keeps changing, such as a video's.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<const Texture> texture);
    /// For plain rectangles that batch with other sprites.
    static const Sprite& White();

    /// In pixels.
    Vector2 Size() const { return _size; }
    /// The nine-slice border in pixels: left, bottom, right, top.
    Vector4 Border() const { return _border; }
    /// The first call decodes and packs the picture: leave it until you draw. It never changes afterwards.
    const TextureRegion& Region() const;
    bool IsPacked() const { return _region.texture != nullptr; }

    /// The textures into which sprites are packed, in the order in which they were made.
    static std::span<const std::shared_ptr<Texture>> AtlasPages();

private:
    std::string _path;
    Vector2 _size{};
    Vector4 _border{};
    mutable Bitmap _unpacked;
    mutable TextureRegion _region;
};

}
