#pragma once

#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/UI/TextLayout.h"

namespace Engine {

/// Sets text in any script with the fonts of the system: shaped, in its own direction, and broken by its own rules.
/// Starting it is slow, so it is only made when a text needs it.
class SystemFonts final : public Object {
public:
    SystemFonts();
    ~SystemFonts() override;

    /// Appends to `glyphs` and returns the text's size.
    Vector2 Shape(std::span<const StyledCharacter> characters, const TextLayout::Settings& settings,
                  std::vector<TextLayout::PlacedGlyph>& glyphs);

private:
    struct Shaper;
    std::unique_ptr<Shaper> _shaper;
};

}
