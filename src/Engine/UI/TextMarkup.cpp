/*
 * Reads a text from front to back into a list of styled characters. At each step `ParseText` lets
 * `MarkupReader` try a tag, and if there is none, decodes one character and adds it. Tags change
 * the reader's open styles, which each added character copies, so a tag affects only what follows
 * it. Bad input is never an error: it ends up as visible text.
 */
#include <array>
#include <charconv>

#include "Engine/Core/Utf8.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/TextLayout.h"

namespace Engine {
namespace {

// Stands in the list for a sprite. Its code is above the space, so `Add` lets it through.
constexpr char32_t OBJECT_REPLACEMENT = 0xFFFC;
constexpr float MAX_SCALE = 20;

constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"red", "#FF3D4F"},    {"green", "#3CC428"},  {"blue", "#1F8FFF"},
    {"cyan", "#3CE0F0"},  {"yellow", "#FFC61A"}, {"orange", "#FF9F14"}, {"purple", "#A238F5"}, {"grey", "#9A96B0"}};

/// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    // The leading ones of the first byte count the bytes. 0xE2 has three, so its low bits give 2,
    // and with 0x82 and 0xAC after it the code becomes 0x20AC. A stray continuation byte has a
    // single one and is refused.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4) return '?';
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in `text` and is read next as a character of its
        // own.
        if (text.empty() || Utf8::BeginsCharacter(text.front())) return '?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < 0x80 || code > 0x10FFFF || isSurrogate ? '?' : code;
}

// A name is swapped for its digits and parsed like them. Empty for anything else, which leaves the
// tag in the text as written.
std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, digits] : NAMED_COLORS)
        if (text == name) text = digits;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
    std::uint32_t bits = 0;
    if (std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end()) return {};
    // Six digits get an opaque alpha: FF3D4F becomes FF3D4FFF, so that red is in the top byte
    // either way.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// "150%" gives 1.5, and "40" in a text of font size 80 gives 0.5.
std::optional<float> ParseScale(std::string_view text, float fontSize) {
    float number = 0;
    const std::string_view unit(std::from_chars(text.begin(), text.end(), number).ptr, text.end());
    const float scale = number / (unit == "%" ? 100 : fontSize);
    // Written as a negation to refuse NaN too. Text without a number leaves `number` at 0 and is
    // refused as well.
    if ((!unit.empty() && unit != "%") || !(scale > 0)) return {};
    return std::min(scale, MAX_SCALE);
}

/// The values of the open tags of one kind. Beyond its depth, the innermost is replaced.
template <class T>
class TagStack {
public:
    explicit TagStack(T plain) { _values[0] = plain; }

    const T& Top() const { return _values[_depth]; }
    // Slot 0 holds the plain value, so seven tags can nest and an eighth takes the slot of the
    // seventh.
    void Push(T value) { _values[_depth = std::min(_depth + 1, _values.size() - 1)] = value; }
    // A closing tag without an open one changes nothing.
    void Pop() { _depth -= _depth > 0; }

private:
    std::array<T, 8> _values{};
    std::size_t _depth = 0;
};

class MarkupReader {
public:
    MarkupReader(float fontSize, std::vector<StyledCharacter>& characters)
        : _fontSize(fontSize), _characters(characters) {}

    void Add(char32_t code, const Sprite* sprite = nullptr) {
        if (code == '\t') code = ' ';
        // Other control characters are dropped.
        if (code >= ' ' || code == '\n') _characters.push_back({code, _scales.Top(), _colors.Top(), _isBold, sprite});
    }

    /// Takes a tag off the front of `text`, if there is a known one.
    bool TakeTag(std::string_view& text) {
        // In "a < b <b>" the first "<" meets another "<" before any ">", so it is no tag and stays
        // in the text.
        const std::size_t end = text.starts_with('<') ? text.find_first_of("<>", 1) : std::string_view::npos;
        if (end == std::string_view::npos || text[end] != '>') return false;
        const std::string_view tag = text.substr(1, end - 1);
        const std::string_view name = tag.substr(0, tag.find('='));
        // A tag without "=" has an empty value; the minimum keeps `substr` within the tag.
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (!Apply(name, value)) return false;
        text.remove_prefix(end + 1);
        return true;
    }

private:
    // Name and value must both be good, else the chain falls through to false. The name is all
    // that precedes "=", hence "sprite name" with its space.
    bool Apply(std::string_view name, std::string_view value) {
        if (name == "b" || name == "/b") {
            _isBold = name == "b";
        } else if (name == "br") {
            Add('\n');
        } else if (name == "/color") {
            _colors.Pop();
        } else if (name == "/size") {
            _scales.Pop();
        } else if (const auto color = name == "color" ? ParseColor(value) : std::nullopt) {
            _colors.Push(color);
        } else if (const auto scale = name == "size" ? ParseScale(value, _fontSize) : std::nullopt) {
            _scales.Push(*scale);
        } else if (const Sprite* sprite = name == "sprite name" ? World::Get<Font>().InlineSprite(value) : nullptr) {
            Add(OBJECT_REPLACEMENT, sprite);
        } else {
            return false;
        }
        return true;
    }

    float _fontSize;
    std::vector<StyledCharacter>& _characters;
    TagStack<std::optional<Color>> _colors{std::nullopt};
    TagStack<float> _scales{1};
    bool _isBold = false;
};

}

void ParseText(std::string_view text, bool isRichText, float fontSize, std::vector<StyledCharacter>& characters) {
    characters.clear();
    MarkupReader reader(fontSize, characters);
    // Each round takes at least one byte, so the loop ends. After a refused tag only its "<" is
    // taken, and the rest is read on as usual.
    while (!text.empty())
        if (!isRichText || !reader.TakeTag(text)) reader.Add(TakeCharacter(text));
}

}
