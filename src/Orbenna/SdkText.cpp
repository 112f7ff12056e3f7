/*
 * Changes case, compares, cuts and replaces in UTF-8 text. ToLower and ToUpper share ChangeCase,
 * and the two case-blind tests work on lower-cased copies.
 */
#include "Orbenna/SdkText.h"

#include <algorithm>
#include <codecvt>
#include <locale>

#include "Engine/Core/Utf8.h"

namespace OrbennaSpace::SdkText {
namespace {

using Engine::Utf8::BeginsCharacter;

/// Knows the cases of every script and is the same for every user.
const std::locale& UnicodeLocale() {
    // Built once, on first use. Where the system lacks "C.UTF-8", the classic locale still changes
    // ASCII letters.
    static const std::locale locale = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    return locale;
}

std::string ChangeCase(std::string_view text, wchar_t (*change)(wchar_t, const std::locale&)) {
    std::wstring_convert<std::codecvt_utf8<wchar_t>> utf8;
    try {
        std::wstring characters = utf8.from_bytes(std::string(text));
        // One character gives one character, so "ß", whose capital form is "SS", stays as it is.
        for (wchar_t& character : characters) character = change(character, UnicodeLocale());
        return utf8.to_bytes(characters);
    } catch (const std::range_error&) {
        return std::string(text);  // not UTF-8
    }
}

}

int Length(std::string_view text) { return Engine::Utf8::CountCharacters(text); }

std::string_view First(std::string_view text, int count) {
    // Cuts where the character after the first `count` begins, so none is split: "añb" with 2 is
    // cut at byte 3. A count of 0 or less gives an empty view.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (BeginsCharacter(text[i]) && count-- <= 0) return text.substr(0, i);
    return text;
}

std::string ToLower(std::string_view text) { return ChangeCase(text, std::tolower<wchar_t>); }

std::string ToUpper(std::string_view text) { return ChangeCase(text, std::toupper<wchar_t>); }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return ToLower(text).find(ToLower(part)) != std::string::npos;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Goes on after the inserted text, so `to` may contain `from`: "a" to "aa" turns "aba" into
    // "aabaa".
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

}
