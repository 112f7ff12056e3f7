/*
 * Turns a glyph's coverage into a signed distance field the first time its picture is wanted. The
 * coverage is set into a margin and seeds two grids, one for the distance to the shape and one for
 * the distance to the background. Their difference, averaged over blocks of pixels, becomes the
 * alpha of the sprite.
 */
#include "Engine/UI/Glyph.h"

#include <utility>

#include "Engine/Render/Sprite.h"

namespace Engine {
namespace {

constexpr float FAR = 1e9f;
constexpr int REDUCTION = 2;  // coverage pixels per pixel of the field, which evens out their steps

/// Squared distances on a grid, by the lower envelope of parabolas along each column and then each row.
class DistanceGrid {
public:
    // Each cell of a line adds at most one parabola, so the longer side is room enough for the
    // envelope.
    explicit DistanceGrid(glm::ivec2 size, float fill)
        : _size(size), _cells(size.x * size.y, fill), _envelope(std::max(size.x, size.y)) {}

    float& At(int x, int row) { return _cells[row * _size.x + x]; }

    // The first pass leaves squared distances along the columns; the second adds the squared
    // offsets along the rows, which gives the full squared distance.
    void Spread() {
        for (int x = 0; x < _size.x; ++x) SpreadAlong(&At(x, 0), _size.y, _size.x);
        for (int row = 0; row < _size.y; ++row) SpreadAlong(&At(0, row), _size.x, 1);
    }

private:
    struct Parabola {
        float center;
        float height;
        float from;  // where it becomes the lowest

        // Centres 0 and 4 with heights 0 and 4 cross at 4 / 8 + 2 = 2.5, where both are 6.25. The
        // centres must differ.
        float Crossing(const Parabola& earlier) const {
            return (height - earlier.height) / (2 * (center - earlier.center)) + (center + earlier.center) / 2;
        }
    };

    // The first loop builds the envelope and drops parabolas that a later one hides; the second
    // reads it from left to right. Heights are copied into the envelope, so the cells can be
    // overwritten in place. A line with nothing but FAR is left as it was.
    void SpreadAlong(float* cells, int length, int stride) {
        int count = 0;
        for (int i = 0; i < length; ++i) {
            Parabola next{static_cast<float>(i), cells[i * stride], -FAR};
            if (next.height >= FAR) continue;
            while (count > 0 && (next.from = next.Crossing(_envelope[count - 1])) <= _envelope[count - 1].from) --count;
            _envelope[count++] = next;
        }
        for (int i = 0, lowest = 0; count > 0 && i < length; ++i) {
            while (lowest + 1 < count && _envelope[lowest + 1].from < static_cast<float>(i)) ++lowest;
            const float offset = static_cast<float>(i) - _envelope[lowest].center;
            cells[i * stride] = _envelope[lowest].height + offset * offset;
        }
    }

    glm::ivec2 _size;
    std::vector<float> _cells;
    std::vector<Parabola> _envelope;
};

/// `size` is that of the coverage with the spread around it.
Bitmap DistanceField(const Coverage& coverage, glm::ivec2 size) {
    DistanceGrid toShape(size, FAR);
    DistanceGrid toBackground(size, 0);
    for (int row = 0; row < coverage.size.y; ++row) {
        for (int x = 0; x < coverage.size.x; ++x) {
            const std::uint8_t covered = coverage.pixels[row * coverage.size.x + x];
            // Keeps the initial values, which mean background.
            if (covered == 0) continue;
            const float depth = static_cast<float>(covered) / 255 - 0.5f;  // of the pixel's centre within the shape
            const glm::ivec2 at = glm::ivec2(x, row) + Glyph::SPREAD_PIXELS;
            // Partial coverage places the edge within the pixel: 204 has depth 0.3, so it seeds 0
            // here and 0.09 below, while 51 has depth -0.3 and seeds the reverse. A fully covered
            // pixel gets its depth from Spread.
            toShape.At(at.x, at.y) = depth < 0 ? depth * depth : 0;
            toBackground.At(at.x, at.y) = covered == 255 ? FAR : depth > 0 ? depth * depth : 0;
        }
    }
    toShape.Spread();
    toBackground.Spread();

    Bitmap field(size.x / REDUCTION, size.y / REDUCTION);
    for (int row = 0; row < field.height; ++row) {
        for (int x = 0; x < field.width; ++x) {
            float sum = 0;
            for (int fineRow = row * REDUCTION; fineRow < (row + 1) * REDUCTION; ++fineRow)
                for (int fineX = x * REDUCTION; fineX < (x + 1) * REDUCTION; ++fineX)
                    sum += std::sqrt(toBackground.At(fineX, fineRow)) - std::sqrt(toShape.At(fineX, fineRow));
            const float depth = sum / (REDUCTION * REDUCTION);
            // Depth is positive inside: 0 gives 0.5, 14 pixels inside 0.75, and 28 outside 0.
            field.At(x, row) = Color{1, 1, 1, 0.5f + 0.5f * depth / Glyph::SPREAD_PIXELS};
        }
    }
    return field;
}

}

const Glyph::Picture& Glyph::GetPicture() const {
    if (!_rasterize) return _picture;
    // Emptied before it runs, so that a blank is not rasterized again either.
    const Coverage coverage = std::exchange(_rasterize, nullptr)();
    if (coverage.pixels.empty()) return _picture;

    // Rounds up to whole field pixels: a width of 51 with both margins is 107 and becomes 108.
    const glm::ivec2 size = (coverage.size + 2 * SPREAD_PIXELS + REDUCTION - 1) / REDUCTION * REDUCTION;
    // DistanceField measures its margin from the top left, so a row added by rounding lies at the
    // bottom and lowers this corner by one.
    const Vector2 bottomLeft(coverage.bottomLeft.x - SPREAD_PIXELS,
                             coverage.bottomLeft.y + coverage.size.y + SPREAD_PIXELS - size.y);
    _picture = {Sprite::Create(DistanceField(coverage, size)),
                {bottomLeft / float{RASTER_SIZE}, Vector2(size) / float{RASTER_SIZE}}};
    return _picture;
}

}
