/*
 * Shapes text with Pango and rasterizes its glyphs with Cairo. Shape encodes the characters as
 * UTF-8, lets Pango break and order them, then walks the resulting runs and traces each glyph back
 * to its character through a table of byte owners. Layout is done at one fixed size and scaled to
 * the wanted one, so the glyphs cached in Shaper serve all font sizes. Pango's Y runs down and the
 * engine's runs up, hence the changes of sign.
 */
#include "Engine/UI/SystemFonts.h"

#include <map>
#include <pango/pangocairo.h>

#include "Engine/UI/Glyph.h"

namespace Engine {
namespace {

constexpr const char* FAMILIES = "Noto Sans,sans-serif";
constexpr int FONT_SIZE = Glyph::RASTER_SIZE * PANGO_SCALE;  // everything is set at this size, and scaled afterwards

template <auto Free>
struct Deleter {
    void operator()(auto* owned) const { Free(owned); }
};
template <class T, auto Free = g_object_unref>
using Owned = std::unique_ptr<T, Deleter<Free>>;

Coverage Rasterize(PangoFont* font, PangoGlyph index) {
    PangoRectangle ink;
    pango_font_get_glyph_extents(font, index, &ink, nullptr);
    // As the inclusive rectangle, the ink is rounded outwards to whole pixels, so no edge is cut
    // off.
    pango_extents_to_pixels(&ink, nullptr);
    if (ink.width <= 0 || ink.height <= 0) return {};

    // Cairo pads its rows, a width of 10 to 12 bytes for example. Coverage takes the stride as its
    // width, and the extra columns stay zero.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, ink.width);
    Coverage coverage{
        {stride, ink.height}, {ink.x, -ink.y - ink.height}, std::vector<std::uint8_t>(stride * ink.height)};
    // Cairo draws straight into the vector's memory, which must not be reallocated while the
    // surface exists.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(coverage.pixels.data(), CAIRO_FORMAT_A8, ink.width, ink.height, stride));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const Owned<PangoGlyphString, pango_glyph_string_free> glyphs(pango_glyph_string_new());
    pango_glyph_string_set_size(glyphs.get(), 1);
    glyphs->glyphs[0] = {};
    glyphs->glyphs[0].glyph = index;
    // Puts the ink's top left on the first pixel.
    cairo_move_to(canvas.get(), -ink.x, -ink.y);
    pango_cairo_show_glyph_string(canvas.get(), font, glyphs.get());
    cairo_surface_flush(surface.get());
    return coverage;
}

/// Gives the layout its text, and returns the index of the character that each byte belongs to.
std::vector<std::size_t> SetCharacters(PangoLayout* layout, std::span<const StyledCharacter> characters) {
    std::string text;
    std::vector<std::size_t> owners;
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const StyledCharacter& character = characters[i];
        const std::size_t start = text.size();
        char bytes[6];
        text.append(bytes, g_unichar_to_utf8(character.code, bytes));
        // Only the new bytes get this index: a one-byte character followed by a two-byte one gives
        // 0, 1, 1.
        owners.resize(text.size(), i);
        if (!character.sprite) continue;

        const PangoRectangle box{0, 0, RoundToInt(AdvanceOf(character) * FONT_SIZE), 0};
        // The shape makes Pango reserve the sprite's advance in place of a letter. The list takes
        // ownership of the attribute on insertion, so it is not wrapped in Owned.
        PangoAttribute* attribute = pango_attr_shape_new(&box, &box);
        attribute->start_index = start;
        attribute->end_index = text.size();
        pango_attr_list_insert(attributes.get(), attribute);
    }
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    pango_layout_set_attributes(layout, attributes.get());
    return owners;
}

}

struct SystemFonts::Shaper {
    Owned<PangoFontMap> fontMap{pango_cairo_font_map_new()};
    Owned<PangoContext> context{pango_font_map_create_context(fontMap.get())};
    // Holding a reference keeps the address valid as a key for glyphs, and keeps the font alive
    // for the function handed to Glyph.
    std::map<PangoFont*, Owned<PangoFont>> usedFonts;
    std::map<std::pair<PangoFont*, PangoGlyph>, Glyph> glyphs;

    const Glyph& GlyphOf(PangoFont* font, PangoGlyph index) {
        if (!usedFonts.contains(font)) usedFonts[font].reset(g_object_ref(font));
        // Map nodes do not move, so pointers to glyphs that Shape has handed out survive later
        // insertions.
        return glyphs.try_emplace({font, index}, 0.0f, [font, index] { return Rasterize(font, index); }).first->second;
    }
};

SystemFonts::SystemFonts() : _shaper(std::make_unique<Shaper>()) {
    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), FAMILIES);
    pango_font_description_set_weight(font.get(), PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font.get(), FONT_SIZE);
    pango_context_set_font_description(_shaper->context.get(), font.get());
}

// Defined here because unique_ptr needs the complete Shaper to delete it.
SystemFonts::~SystemFonts() = default;

Vector2 SystemFonts::Shape(std::span<const StyledCharacter> characters, const TextLayout::Settings& settings,
                           std::vector<TextLayout::PlacedGlyph>& glyphs) {
    const float unit = settings.fontSize / FONT_SIZE;
    const Owned<PangoLayout> layout(pango_layout_new(_shaper->context.get()));
    const std::vector<std::size_t> owners = SetCharacters(layout.get(), characters);
    // Pango wants the width in its own units: at a font size of 20, a width of 200 becomes ten
    // times FONT_SIZE.
    if (settings.wrapWidth > 0) pango_layout_set_width(layout.get(), FloorToInt(settings.wrapWidth / unit));
    // 0, 0.5 and 1 become 0, 1 and 2, Pango's left, centre and right.
    pango_layout_set_alignment(layout.get(), static_cast<PangoAlignment>(RoundToInt(settings.alignment * 2)));
    PangoRectangle whole;
    pango_layout_get_extents(layout.get(), nullptr, &whole);

    const Owned<PangoLayoutIter, pango_layout_iter_free> cursor(pango_layout_get_iter(layout.get()));
    do {
        const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(cursor.get());
        // Pango ends a line with a null run. Here continue still goes through the loop's
        // condition, so the cursor moves on.
        if (!run || !run->item->analysis.font) continue;
        PangoFont* font = run->item->analysis.font;
        PangoRectangle box;
        pango_layout_iter_get_run_extents(cursor.get(), nullptr, &box);
        // Taking off the origin of the whole makes positions relative to the text's top left, even
        // where alignment has shifted the lines within the wrap width.
        glm::ivec2 pen(box.x - whole.x, pango_layout_iter_get_baseline(cursor.get()) - whole.y);
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            const PangoGlyphInfo& info = run->glyphs->glyphs[i];
            // Clusters are byte offsets within the item: an item at 4 with a cluster at 2 looks up
            // byte 6.
            const std::size_t character = owners.at(run->item->offset + run->glyphs->log_clusters[i]);
            const Glyph* glyph = characters[character].sprite ? nullptr : &_shaper->GlyphOf(font, info.glyph);
            const Vector2 at(pen.x + info.geometry.x_offset, -pen.y - info.geometry.y_offset);
            glyphs.push_back({glyph, character, at * unit});
            pen.x += info.geometry.width;
        }
    } while (pango_layout_iter_next_run(cursor.get()));
    return Vector2(whole.width, whole.height) * unit;
}

}
