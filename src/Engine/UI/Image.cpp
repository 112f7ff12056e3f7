/*
 * Draws a sprite or a plain rectangle, whole or partly filled. Image::Paint settles the rectangle
 * and the picture first, then takes one of three ways: a fan of triangles for radial fills, a
 * nine-slice for sprites with a border, or a single rectangle. Fills are expressed as fractions of
 * the whole; the single rectangle applies them to its texture coordinates too, so the picture is
 * cropped, while a nine-slice is laid out anew in the smaller area. RawImage shows its texture
 * from edge to edge.
 */
#include "Engine/UI/Image.h"

#include "Engine/Data/Fields.h"
#include "Engine/UI/Painter.h"

namespace Engine {
namespace {

constexpr Rect WHOLE{{0, 0}, {1, 1}};

/// Whether a plain rectangle gains more by not reading a texture than a draw call of its own costs.
bool IsLarge(Vector2 pixels) { return pixels.x * pixels.y > 40'000; }

// `part` is in fractions of `rect`: a minimum of 0.75 and a size of 0.25 in a span from 100 to 300
// give 250 to 300.
Rect PartOf(Rect rect, Rect part) { return {rect.min + rect.size * part.min, rect.size * part.size}; }

// An amount of 0.25 from the right gives a minimum of 0.75 and a size of 0.25. Radial methods must
// not come here, as they would count as vertical; Paint handles them earlier.
Rect FilledPart(FillMethod method, float amount) {
    const int axis = method == FillMethod::FromLeft || method == FillMethod::FromRight ? 0 : 1;
    Rect part = WHOLE;
    part.size[axis] = amount;
    if (method == FillMethod::FromRight || method == FillMethod::FromTop) part.min[axis] = 1 - amount;
    return part;
}

// The largest centred rectangle with the proportions of `shape`: 50 by 50 in 300 by 100 is scaled
// by min(6, 2) and becomes 100 by 100.
Rect FitInto(Rect rect, Vector2 shape) {
    const Vector2 size = shape * std::min(rect.size.x / shape.x, rect.size.y / shape.y);
    return {rect.Center() - size * 0.5f, size};
}

/// By how much each axis's two borders must shrink to fit into `size`.
Vector2 BorderFit(Vector4 border, Vector2 size) {
    const Vector2 both(border.x + border.z, border.y + border.w);
    // Borders of 20 and 20 in a width of 30 give 0.75. The cap at 1 keeps borders from growing,
    // and the floor avoids a division by zero where there is none.
    return glm::min(size / glm::max(both, 1e-3f), 1.0f);
}

void PaintSliced(Painter& painter, const Sprite& sprite, Rect rect, Rect filled, float borderScale, Color color) {
    // Corners stay round in a small rectangle; only a nearly empty fill squeezes them.
    const Vector4 source = sprite.Border();
    const Vector2 fit = BorderFit(source * borderScale, rect.size);
    // The smaller fit serves both axes, so that corners keep their proportions.
    const Vector4 border = source * borderScale * std::min(fit.x, fit.y);
    // Cut only after the border is settled for the whole rectangle, or the corners would change
    // size as the fill moves.
    rect = PartOf(rect, filled);
    // Works on each axis alone: borders of 20 in a fill 20 wide shrink to 10 each and leave no
    // middle.
    const Vector2 squeeze = BorderFit(border, rect.size);

    const std::array<Vector2, 4> points{rect.min, rect.min + Vector2(border.x, border.y) * squeeze,
                                        rect.Max() - Vector2(border.z, border.w) * squeeze, rect.Max()};
    // Uses the sprite's unscaled border, as the texture does not change with borderScale: 12 of 48
    // pixels give lines at 0.25 and 0.75.
    const std::array<Vector2, 4> parts{Vector2(0), Vector2(source.x, source.y) / sprite.Size(),
                                       1.0f - Vector2(source.z, source.w) / sprite.Size(), Vector2(1)};
    const auto cell = [](const std::array<Vector2, 4>& lines, std::size_t column, std::size_t row) -> Rect {
        const Vector2 min(lines[column].x, lines[row].y);
        return {min, Vector2(lines[column + 1].x, lines[row + 1].y) - min};
    };
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            painter.DrawRect(cell(points, column, row), sprite.Region(), color, cell(parts, column, row));
}

/// A fan of triangles from the centre, one for each eighth of a turn. `direction` is 1 for clockwise, else -1.
void PaintRadial(Painter& painter, const TextureRegion& picture, Rect rect, float amount, float direction,
                 Color color) {
    const auto vertexAt = [&](Vector2 point) -> BatchVertex {
        return {.position = {rect.min + rect.size * point, 0}, .uv = picture.UvAt(point), .color = color};
    };
    const auto onEdge = [&](float turns) {
        const Vector2 ray(std::sin(turns * 2 * PI) * direction, std::cos(turns * 2 * PI));
        // Dividing by the larger component pushes the ray out to the unit square: an eighth of a
        // turn clockwise lands on the corner (1, 1).
        return vertexAt(0.5f + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    // Corners lie at odd eighths, so each wedge's outer side runs along one edge; longer steps
    // would cut corners off. An amount of 0.3 makes wedges ending at 0.125, 0.25 and 0.3.
    constexpr float EIGHTH = 0.125f;
    const BatchVertex center = vertexAt(Vector2(0.5f));
    for (float from = 0; from < amount; from += EIGHTH)
        painter.DrawQuad(picture.texture.get(),
                         {center, onEdge(from), onEdge(std::min(from + EIGHTH, amount)), center});
}

}

void Image::Paint(Painter& painter) {
    Rect rect = GetRectTransform().GetRect();
    // Later steps divide by lengths taken from the rectangle, so an empty one stops here.
    if (_fillAmount <= 0 || rect.size.x <= 0 || rect.size.y <= 0) return;
    if (_sprite && _preservesAspect) rect = FitInto(rect, _sprite->Size());

    // A shader of its own wants coordinates that span the rectangle, not a speck of the shared texture.
    const TextureRegion untextured;
    const bool standsAlone = GetMaterial() || IsLarge(rect.size * painter.PixelsPerUnit());
    // A sprite always wins; without one, a small rectangle with no material uses the shared white
    // sprite.
    const TextureRegion& picture = _sprite ? _sprite->Region() : standsAlone ? untextured : Sprite::White().Region();

    if (_fillMethod == FillMethod::Clockwise || _fillMethod == FillMethod::Anticlockwise)
        return PaintRadial(painter, picture, rect, _fillAmount, _fillMethod == FillMethod::Clockwise ? 1 : -1,
                           GetColor());
    const Rect filled = FilledPart(_fillMethod, _fillAmount);
    if (_sprite && _sprite->Border() != Vector4(0))
        PaintSliced(painter, *_sprite, rect, filled, _borderScale, GetColor());
    else
        painter.DrawRect(PartOf(rect, filled), picture, GetColor(), filled);
}

void Image::Describe(Fields& field) {
    Graphic::Describe(field);
    field("sprite", _sprite);
    field("preserveAspect", _preservesAspect);
    field("borderScale", _borderScale);
    field("fill", _fillMethod);
    field("fillAmount", _fillAmount);
    // Loaded data bypasses the setter, so it is passed through it here: 1.5 becomes 1.
    if (field.IsFilling()) SetFillAmount(_fillAmount);
}

void RawImage::Paint(Painter& painter) {
    painter.DrawRect(GetRectTransform().GetRect(), {_texture, {{0, 0}, {1, 1}}}, GetColor());
}

void RawImage::Describe(Fields& field) {
    Graphic::Describe(field);
    field("texture", _texture);
}

}
