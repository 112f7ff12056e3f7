/*
 * Finds texts by key and returns them in the chosen language. Setup stores the rows by their code
 * and derives the language from the device's locale; a lookup then selects the row's member for
 * that language, falls back to English and fills the numbered placeholders. Until Setup has stored
 * some rows, a lookup finds nothing and returns its marker text. An overridden language lasts
 * until the next Setup.
 */
#include "Orbenna/OrbennaLocalization.h"

#include "Engine/Engine.h"
#include "Orbenna/SdkText.h"
#include "Platform/Device.h"

namespace OrbennaSpace {

using namespace Engine;
using enum OrbennaLanguages;

namespace {

// clang-format off
constexpr std::pair<std::string_view, OrbennaLanguages> LANGUAGES_BY_CODE[] = {
    {"af", Afrikaans}, {"ar", Arabic}, {"be", Belarusian}, {"bg", Bulgarian}, {"ca", Catalan}, {"cs", Czech},
    {"da", Danish}, {"de", German}, {"el", Greek}, {"en", English}, {"es", Spanish}, {"et", Estonian}, {"eu", Basque},
    {"fi", Finnish}, {"fo", Faroese}, {"fr", French}, {"he", Hebrew}, {"hi", Hindi}, {"hr", SerboCroatian},
    {"hu", Hungarian}, {"id", Indonesian}, {"is", Icelandic}, {"it", Italian}, {"ja", Japanese}, {"ko", Korean},
    {"lt", Lithuanian}, {"lv", Latvian}, {"nb", Norwegian}, {"nl", Dutch}, {"nn", Norwegian}, {"no", Norwegian},
    {"pl", Polish}, {"pt", Portuguese}, {"ro", Romanian}, {"ru", Russian}, {"sk", Slovak}, {"sl", Slovenian},
    {"sr", SerboCroatian}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish}, {"uk", Ukrainian}, {"vi", Vietnamese},
    {"zh", Chinese}};
// clang-format on

using Column = std::string LocalizationData::*;

/// Null for a language that is not supported.
Column ColumnOf(OrbennaLanguages language) {
    // The member names do not always equal the device's codes: Japanese is "ja" in the table above
    // but jp here, and Spanish is "es" there but sp here. The three Chinese variants share one
    // column.
    switch (language) {
        case Arabic: return &LocalizationData::ar;
        case German: return &LocalizationData::de;
        case English: return &LocalizationData::en;
        case French: return &LocalizationData::fr;
        case Italian: return &LocalizationData::it;
        case Japanese: return &LocalizationData::jp;
        case Korean: return &LocalizationData::ko;
        case Portuguese: return &LocalizationData::pt;
        case Russian: return &LocalizationData::ru;
        case Spanish: return &LocalizationData::sp;
        case Turkish: return &LocalizationData::tr;
        case Chinese:
        case ChineseTraditional:
        case ChineseSimplified: return &LocalizationData::zh;
        case Hindi: return &LocalizationData::hi;
        default: return nullptr;
    }
}

// Only the bare language code is compared, so "pt_BR" and "pt-PT" both give Portuguese. A code
// that the table lacks gives English silently, while a known language without a column, such as
// Polish, passes through here and gets its warning in Setup.
OrbennaLanguages DeviceLanguage() {
    const std::string deviceCode = OrbennaLocalization::GetNativeSystemLanguage();
    for (const auto& [code, language] : LANGUAGES_BY_CODE)
        if (code == deviceCode) return language;
    return English;
}

}

OrbennaLocalization& OrbennaLocalization::Get() { return World::Get<OrbennaLocalization>(); }

void OrbennaLocalization::Setup(const std::vector<LocalizationData>& rows) {
    _currentLanguage = DeviceLanguage();
    if (!ColumnOf(_currentLanguage)) {
        Log::Warning("Lanugage: {} is not supported! Changing to English!", EnumName(_currentLanguage));
        _currentLanguage = English;
    }
    _localizationTexts.clear();
    // If two rows have the same code, the later one wins.
    for (const LocalizationData& row : rows) _localizationTexts[row.code] = row;
}

std::string OrbennaLocalization::GetLocalizedText(std::string_view key, Value val1, Value val2, Value val3, Value val4,
                                                  Value val5) {
    const auto entry = _localizationTexts.find(key);
    _keyNotFound = entry == _localizationTexts.end();
    if (_keyNotFound) return fmt::format("NOT FOUND[{}]", key);

    const LocalizationData& row = entry->second;
    // Can be null even after Setup's check, because OverrideLanguage accepts any language. The
    // English text is used then.
    const Column column = ColumnOf(_currentLanguage);
    // An empty translation counts as a missing one: the document cannot tell a blank cell from an absent one, and a
    // blank label where English has a text is never what the sheet meant.
    std::string text = column && !(row.*column).empty() ? row.*column : row.en;

    // Counts the absent values too, so a value given as the third replaces "{3}" even if the first
    // two are missing. A placeholder without a value stays in the text.
    int number = 1;
    for (const Value& value : {val1, val2, val3, val4, val5}) {
        if (value) SdkText::ReplaceAll(text, fmt::format("{{{}}}", number), *value);
        ++number;
    }
    // Turns a backslash followed by a letter into a real line break or tab. As it runs after the
    // placeholders are filled, it also affects the inserted values.
    SdkText::ReplaceAll(text, "\\n", "\n");
    SdkText::ReplaceAll(text, "\\t", "\t");
    return text;
}

std::string OrbennaLocalization::GetNativeSystemLanguage() {
    const std::string locale = World::Get<Platform::IDevice>().Locale();
    // Without a separator the search gives npos and substr keeps the whole string: "en_US" becomes
    // "en", and "hi" stays "hi".
    return locale.substr(0, locale.find_first_of("_-"));
}

}
