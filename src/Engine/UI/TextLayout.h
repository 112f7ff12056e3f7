#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Math/Math.h"

namespace Engine {

class Glyph;
class Sprite;

/// A character of a text with the tags that apply to it.
struct StyledCharacter {
    char32_t code = 0;
    float scale = 1;  // of the font size
    std::optional<Color> color{};
    bool isBold = false;
    const Sprite* sprite = nullptr;  // drawn in its place
};

/// Replaces `characters`. What is not a known tag stays as it is written, and malformed UTF-8 becomes question marks.
void ParseText(std::string_view text, bool isRichText, float fontSize, std::vector<StyledCharacter>& characters);

/// Breaks a text into lines and places its glyphs. Text that the game's font cannot show is shaped with the system's
/// fonts, all in one size. The storage is kept, so setting another text allocates nothing.
class TextLayout {
public:
    /// In font sizes.
    static constexpr float SPRITE_HEIGHT = 1.15f;

    struct Settings {
        float fontSize = 0;
        float wrapWidth = 0;    // 0: lines end only where the text says so
        float alignment = 0;    // of the lines: 0 left, 1 right
        float lineSpacing = 1;  // in font sizes
    };
    struct PlacedGlyph {
        const Glyph* glyph;     // null for a sprite
        std::size_t character;  // its index
        Vector2 pen;            // on the baseline, from the text's top left corner
    };

    void Reserve(std::size_t characterCount);
    void SetText(std::string_view text, bool isRichText, float fontSize);
    void Arrange(const Settings& settings);

    Vector2 Size() const { return _size; }
    float FontSize() const { return _fontSize; }
    std::span<const StyledCharacter> Characters() const { return _characters; }
    std::span<const PlacedGlyph> Glyphs() const { return _glyphs; }

private:
    struct Line {
        std::size_t end;   // after its last character
        std::size_t next;  // the first character of the next line
        float width;
    };

    Line BreakLine(std::size_t first, const Settings& settings) const;
    void PlaceLine(std::size_t first, const Line& line, const Settings& settings);

    std::vector<StyledCharacter> _characters;
    std::vector<PlacedGlyph> _glyphs;
    Vector2 _size{};
    float _fontSize = 0;
    bool _needsSystemFonts = false;
};

/// The width of a character of the game's font, or of an inline sprite, in font sizes.
float AdvanceOf(const StyledCharacter& character);

}
