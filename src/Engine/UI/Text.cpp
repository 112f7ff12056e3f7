/*
 * Arranges a string within its rectangle and paints it as layers of glyph quads, followed by
 * inline sprites. Arranging is lazy: measuring and painting both call Arrange, which does nothing
 * while _arrangedFor matches the current size. Invalidate clears that mark, so the text itself is
 * handed to the layout again, whereas a new size merely rearranges it. In the two fitting modes
 * the text also sets the size of its rectangle, which comes back through Resized.
 */
#include "Engine/UI/Text.h"

#include "Engine/Data/Fields.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Painter.h"

namespace Engine {
namespace {

constexpr std::size_t RESERVED_CHARACTERS = 24;  // enough for any counter
constexpr float MIN_FONT_SIZE = 4;
constexpr float SHRINK_STEP = 0.94f;
constexpr float BOLD_GROWTH = 0.018f;  // font sizes
constexpr float MAX_GROWTH = Glyph::SPREAD * 0.85f;

/// The share of its size at which `content` fits into `space`; at most 1.
float FitOf(Vector2 content, Vector2 space) {
    // Content of 200 by 50 in a space of 100 by 50 gives 0.5. The lower bound avoids dividing by
    // zero for empty content.
    const Vector2 fit = space / glm::max(content, 1e-3f);
    return std::min({fit.x, fit.y, 1.0f});
}

}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    Invalidate();
}

void Text::SetFormatted(fmt::string_view pattern, fmt::format_args args) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(fmt::appender(buffer), pattern, args);
    SetText({buffer.data(), buffer.size()});
}

Vector2 Text::ContentSize() {
    Arrange();
    return _layout.Size();
}

void Text::Paint(Painter& painter) {
    if (_text.empty()) return;
    Arrange();
    const Rect rect = GetRectTransform().GetRect();
    // The layout's origin is its top left, hence the added height: text 20 high, centred in a
    // rectangle 100 high, starts 40 + 20 = 60 above the bottom.
    const Vector2 topLeft =
        rect.min + (rect.size - _layout.Size()) * AnchorPoint(_alignment) + Vector2(0, _layout.Size().y);

    // All outlines lie behind all faces, so that none cuts into the letter before it.
    if (_outline > 0) {
        // The shadow is the outline's shape drawn once more, lower down, so without an outline
        // there is none.
        if (_shadow > 0) PaintLayer(painter, topLeft, {.growth = _outline, .drop = _shadow, .isFace = false});
        PaintLayer(painter, topLeft, {.growth = _outline, .drop = 0, .isFace = false});
    }
    PaintLayer(painter, topLeft, {.growth = 0, .drop = 0, .isFace = true});
    PaintSprites(painter, topLeft);
}

void Text::Describe(Fields& field) {
    Graphic::Describe(field);
    field("text", _text);
    field("fontSize", _fontSize);
    field("alignment", _alignment);
    field("wrap", _wraps);
    field("sizing", _sizing);
    field("lineSpacing", _lineSpacing);
    field("richText", _isRichText);
    field("outline", _outline);
    field("shadow", _shadow);
    field("outlineColor", _outlineColor);
}

void Text::OnCreate() {
    _text.reserve(RESERVED_CHARACTERS);
    _layout.Reserve(RESERVED_CHARACTERS);
    GetRectTransform().Resized.Add(this, &Text::FitRectangle);
    FitRectangle();
}

void Text::Invalidate() {
    _arrangedFor.reset();
    FitRectangle();
}

void Text::FitRectangle() {
    if (_sizing != TextSizing::FitWidth && _sizing != TextSizing::FitHeight) return;
    const int axis = _sizing == TextSizing::FitWidth ? 0 : 1;
    const float wanted = ContentSize()[axis];
    Vector2 size = GetRectTransform().Size();
    // SetSize raises Resized, which calls this method again; the tolerance ends that round trip
    // once the size matches.
    if (std::abs(std::exchange(size[axis], wanted) - wanted) > 0.01f) GetRectTransform().SetSize(size);
}

void Text::Arrange() {
    const Vector2 space = GetRectTransform().Size();
    if (_arrangedFor == space) return;
    if (!_arrangedFor) _layout.SetText(_text, _isRichText, _fontSize);
    _arrangedFor = space;

    // When the width follows the text, wrapping at that width would be circular, so it is off.
    const bool wraps = _wraps && _sizing != TextSizing::FitWidth;
    TextLayout::Settings settings{std::max(MIN_FONT_SIZE, _fontSize), wraps ? space.x : 0, AnchorPoint(_alignment).x,
                                  _lineSpacing};
    _layout.Arrange(settings);
    // Unwrapped text is scaled straight to the fit. Wrapped text takes the fourth root, capped at
    // SHRINK_STEP: a fit of 0.5 gives a step of 0.84, and 0.9 gives 0.94. The size therefore falls
    // in every round, and the loop ends at MIN_FONT_SIZE at the latest, even if the text still
    // does not fit.
    while (_sizing == TextSizing::Shrink && settings.fontSize > MIN_FONT_SIZE) {
        const float fit = FitOf(_layout.Size(), space);
        if (fit > 0.999f) break;
        // Smaller letters wrap differently, so a wrapped text feels its way down.
        const float step = wraps ? std::min(std::sqrt(std::sqrt(std::max(fit, 0.0f))), SHRINK_STEP) : fit;
        settings.fontSize = std::max(MIN_FONT_SIZE, settings.fontSize * step);
        _layout.Arrange(settings);
    }
}

void Text::PaintLayer(Painter& painter, Vector2 origin, const Layer& layer) const {
    for (const TextLayout::PlacedGlyph& placed : _layout.Glyphs()) {
        if (!placed.glyph) continue;
        const auto& [sprite, bounds] = placed.glyph->GetPicture();
        if (!sprite) continue;

        const StyledCharacter& character = _layout.Characters()[placed.character];
        const float size = _layout.FontSize() * character.scale;
        const float pixels = size * painter.PixelsPerUnit();
        const float growth = std::min(layer.growth + (character.isBold ? BOLD_GROWTH : 0), MAX_GROWTH);
        Color color = layer.isFace ? character.color.value_or(GetColor()) : _outlineColor;
        // At half alpha with an opaque outline colour, the face gets 0.5 and the layers behind it
        // 0.25.
        color.a = Alpha() * (character.color ? character.color->a : 1);
        // Outline and shadow overlap, and show through the face: they fade sooner, or a fading text would darken.
        if (!layer.isFace) color.a *= color.a * _outlineColor.a;

        // Only as much of the spread as this layer reaches into is drawn.
        const float unused = std::max(Glyph::SPREAD - growth - 1 / pixels, 0.0f);
        const Rect drawn{bounds.min + unused, bounds.size - 2 * unused};
        const Rect rect{origin + placed.pen + (drawn.min - Vector2(0, layer.drop)) * size, drawn.size * size};
        // The same inset as shares of the picture: with bounds 1 wide and 0.1 unused, the part
        // starts at 0.1 and is 0.8 long.
        auto corners =
            Painter::Corners(rect, sprite->Region(), color, {unused / bounds.size, drawn.size / bounds.size});
        for (BatchVertex& corner : corners) {
            corner.sharpness = 2 * Glyph::SPREAD * pixels;
            // No growth puts the edge at 0.5 and half the spread at 0.25; the limit in MAX_GROWTH
            // keeps it at 0.075 or more.
            corner.faceEdge = corner.outlineEdge = 0.5f - 0.5f * growth / Glyph::SPREAD;
        }
        painter.DrawQuad(sprite->Region().texture.get(), corners);
    }
}

void Text::PaintSprites(Painter& painter, Vector2 origin) const {
    for (const TextLayout::PlacedGlyph& placed : _layout.Glyphs()) {
        if (placed.glyph) continue;
        const StyledCharacter& character = _layout.Characters()[placed.character];
        const Vector2 size =
            Vector2(AdvanceOf(character), TextLayout::SPRITE_HEIGHT * character.scale) * _layout.FontSize();
        // Centres the sprite on half the height of the capitals, lowered by half the shadow's
        // drop.
        const float middle = (Font::CAP_HEIGHT - _shadow) / 2 * character.scale * _layout.FontSize();
        // White with just the text's alpha: sprites keep their own colours but fade along with the
        // letters.
        painter.DrawRect({origin + placed.pen + Vector2(0, middle - size.y / 2), size}, character.sprite->Region(),
                         {1, 1, 1, Alpha()});
    }
}

}
