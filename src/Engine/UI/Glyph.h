#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Engine/Math/Math.h"

namespace Engine {

class Sprite;

/// How much of each pixel a shape covers, row by row from the top.
struct Coverage {
    glm::ivec2 size{};
    glm::ivec2 bottomLeft{};  // from the pen, Y up
    std::vector<std::uint8_t> pixels;
};

/// One shape of a font. Lengths are in font sizes. Its picture is a distance field, made when it is first drawn: 0.5 on
/// the shape's edge, falling to 0 at `SPREAD` outside it.
class Glyph {
public:
    static constexpr int RASTER_SIZE = 144;  // pixels per font size of a `Coverage`
    static constexpr int SPREAD_PIXELS = 28;
    static constexpr float SPREAD = static_cast<float>(SPREAD_PIXELS) / RASTER_SIZE;

    struct Picture {
        std::shared_ptr<Sprite> sprite;  // null for a blank
        Rect bounds;                     // from the pen, with the spread
    };

    Glyph(float advance, std::function<Coverage()> rasterize) : _advance(advance), _rasterize(std::move(rasterize)) {}

    float Advance() const { return _advance; }
    /// The first call makes the distance field, which takes a millisecond or two.
    const Picture& GetPicture() const;
    bool HasPicture() const { return !_rasterize; }

private:
    float _advance;
    mutable std::function<Coverage()> _rasterize;  // empty once it has been used
    mutable Picture _picture;
};

}
