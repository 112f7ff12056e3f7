#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/Core/Object.h"
#include "Engine/UI/Glyph.h"

namespace Engine {

/// The game's one typeface, and the pictures that a text can name. Throws `DataError` when its file cannot be read.
class Font final : public Object {
public:
    static constexpr float CAP_HEIGHT = 0.7f;  // in font sizes

    Font();
    ~Font() override;

    /// Null when the typeface lacks the character.
    const Glyph* Find(char32_t code);
    /// Null when there is no icon of that name.
    const Sprite* InlineSprite(std::string_view name);

private:
    struct Face;

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, std::unique_ptr<Glyph>> _glyphs;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _sprites;
};

}
