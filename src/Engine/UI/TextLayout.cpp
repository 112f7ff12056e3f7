/*
 * Turns a string into positioned glyphs in two steps: `SetText` parses it into styled characters,
 * then `Arrange` breaks these into lines and places them. `Arrange` has to run again after each
 * `SetText`, because the glyphs refer to characters by index. A single character without a glyph
 * sends the whole text to `SystemFonts` instead of the line breaking here.
 */
#include "Engine/UI/TextLayout.h"

#include "Engine/Core/World.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/SystemFonts.h"

namespace Engine {
namespace {

constexpr float TRACKING = 0.02f;  // font sizes between letters, so that their outlines leave them apart

}

// A sprite of 64 by 32 at scale 1 takes 1.15 * 64 / 32 = 2.3 font sizes.
float AdvanceOf(const StyledCharacter& character) {
    if (const Sprite* sprite = character.sprite)
        return TextLayout::SPRITE_HEIGHT * sprite->Size().x / sprite->Size().y * character.scale;
    const Glyph* glyph = World::Get<Font>().Find(character.code);
    return glyph ? (glyph->Advance() + TRACKING) * character.scale : 0;
}

void TextLayout::Reserve(std::size_t characterCount) {
    _characters.reserve(characterCount);
    _glyphs.reserve(characterCount);
}

void TextLayout::SetText(std::string_view text, bool isRichText, float fontSize) {
    ParseText(text, isRichText, fontSize, _characters);
    // Sprites and newlines have no glyph to find. Were they not left out, each text of two lines
    // would go to the system's fonts.
    _needsSystemFonts =
        std::ranges::any_of(_characters, [&font = World::Get<Font>()](const StyledCharacter& character) {
            return !character.sprite && character.code != '\n' && !font.Find(character.code);
        });
    if (_needsSystemFonts)
        for (StyledCharacter& character : _characters) character.scale = 1;
}

void TextLayout::Arrange(const Settings& settings) {
    _glyphs.clear();
    _size = {};
    _fontSize = settings.fontSize;
    if (_needsSystemFonts) {
        _size = World::Get<SystemFonts>().Shape(_characters, settings, _glyphs);
        return;
    }
    for (std::size_t first = 0; first < _characters.size();) {
        const Line line = BreakLine(first, settings);
        PlaceLine(first, line, settings);
        first = line.next;
    }
    // Needs the widest line, so it waits for all of them. With a width of 300 and alignment 0.5, a
    // line of 100 starts at -50 and moves by 150 to 100, which leaves 100 on both sides.
    for (PlacedGlyph& glyph : _glyphs) glyph.pen.x += _size.x * settings.alignment;
}

// `next` is always beyond `first`, so the loop in `Arrange` ends. With 10 units for each character
// and a wrap width of 45, "ab cd" reaches 50 at the "d" and goes back to the space: {2, 3, 20}. A
// word without a space before it runs over the width.
TextLayout::Line TextLayout::BreakLine(std::size_t first, const Settings& settings) const {
    std::optional<Line> atLastSpace;
    float width = 0;
    for (std::size_t i = first; i < _characters.size(); ++i) {
        const char32_t code = _characters[i].code;
        if (code == '\n') return {i, i + 1, width};
        if (code == ' ' && i > first) atLastSpace = {i, i + 1, width};
        const float wider = width + AdvanceOf(_characters[i]) * settings.fontSize;
        if (settings.wrapWidth > 0 && wider > settings.wrapWidth && code != ' ' && atLastSpace) return *atLastSpace;
        width = wider;
    }
    return {_characters.size(), _characters.size(), width};
}

void TextLayout::PlaceLine(std::size_t first, const Line& line, const Settings& settings) {
    // An empty line has only its newline here, whose scale gives the line its height.
    float largest = _characters[first].scale;
    for (std::size_t i = first; i < line.end; ++i) largest = std::max(largest, _characters[i].scale);
    const float height = largest * settings.fontSize * settings.lineSpacing;

    // Capitals sit in the middle of the line.
    Vector2 pen(-line.width * settings.alignment,
                -_size.y - (height + largest * settings.fontSize * Font::CAP_HEIGHT) / 2);
    for (std::size_t i = first; i < line.end; ++i) {
        const StyledCharacter& character = _characters[i];
        _glyphs.push_back({character.sprite ? nullptr : World::Get<Font>().Find(character.code), i, pen});
        pen.x += AdvanceOf(character) * settings.fontSize;
    }
    // The height so far is where the next line starts.
    _size = {std::max(_size.x, line.width), _size.y + height};
}

}
