/*
 * Looks up glyphs through FreeType and icons by name, and caches what it finds. Find measures only
 * the advance; the shape is rasterized later, by a closure that the Glyph holds and that uses this
 * font's face. A glyph's first picture must therefore be made while the Font is alive.
 */
#include "Engine/UI/Font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "Engine/Data/Assets.h"
#include "Engine/Render/Sprite.h"

namespace Engine {
namespace {

constexpr const char* FONT_FILE = "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf";

Coverage Rasterize(FT_Face face, FT_UInt index) {
    // A failed load gives empty coverage, which Glyph treats as a blank.
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const glm::ivec2 size(bitmap.width, bitmap.rows);
    // FreeType gives the top row's height above the baseline: a top of 100 with 104 rows puts the
    // bottom at -4.
    Coverage coverage{size, {face->glyph->bitmap_left, face->glyph->bitmap_top - size.y}, {}};
    for (int row = 0; row < size.y; ++row) {
        // Rows lie `pitch` bytes apart, which can exceed the width, so they are copied one by one.
        const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        coverage.pixels.insert(coverage.pixels.end(), first, first + size.x);
    }
    return coverage;
}

bool IsPlainName(std::string_view name) {
    return std::ranges::all_of(name, [](unsigned char letter) { return std::isalnum(letter) != 0; });
}

}

struct Font::Face {
    // Closing the library also frees the faces opened from it.
    ~Face() { FT_Done_FreeType(library); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
};

Font::Font() : _face(std::make_unique<Face>()) {
    if (FT_Init_FreeType(&_face->library) != 0 || FT_New_Face(_face->library, FONT_FILE, 0, &_face->face) != 0)
        throw DataError(fmt::format("{}: the font cannot be read", FONT_FILE));
    FT_Set_Pixel_Sizes(_face->face, 0, Glyph::RASTER_SIZE);
    // Counters must not allocate when they first show a digit.
    for (char32_t code = ' '; code <= '~'; ++code) Find(code);
}

Font::~Font() = default;

const Glyph* Font::Find(char32_t code) {
    // The entry is made before the lookup, so a missing character stays cached as null and is not
    // searched for again.
    const auto [entry, isNew] = _glyphs.try_emplace(code);
    if (!isNew) return entry->second.get();

    FT_Face face = _face->face;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    FT_Fixed advance = 0;
    // Unscaled advances are in font units: 500 with 1000 units per em gives 0.5 font sizes.
    if (index == 0 || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) != 0) return nullptr;
    entry->second = std::make_unique<Glyph>(static_cast<float>(advance) / face->units_per_EM,
                                            [face, index] { return Rasterize(face, index); });
    return entry->second.get();
}

const Sprite* Font::InlineSprite(std::string_view name) {
    if (const auto known = _sprites.find(name); known != _sprites.end()) return known->second.get();
    const std::string path = fmt::format("Sprites/Icons/{}.png", name);
    std::error_code ignored;  // such as a name too long for a file
    // The name is checked first, so one with a slash or a dot never reaches the file system. A
    // miss is not cached.
    if (!IsPlainName(name) || !std::filesystem::exists(Assets::FullPath(path), ignored)) return nullptr;
    return _sprites.emplace(name, LoadResource<Sprite>(path)).first->second.get();
}

}
