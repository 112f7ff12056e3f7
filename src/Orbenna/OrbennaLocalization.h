#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"
#include "Orbenna/OrbennaLanguages.h"
#include "Orbenna/RemoteDocument.h"

namespace OrbennaSpace {

/// The SDK's own texts, from the rows of the remote configuration, in the device's language.
class OrbennaLocalization final : public Engine::Object {
public:
    using Value = std::optional<std::string_view>;

    static OrbennaLocalization& Get();

    /// Replaces all texts and takes the language from the device again.
    void Setup(const std::vector<LocalizationData>& rows);
    OrbennaLanguages currentLanguage() const { return _currentLanguage; }
    void OverrideLanguage(OrbennaLanguages language) { _currentLanguage = language; }

    /// In English when the row lacks the current language, and empty when it lacks that too. The values that are given
    /// replace "{1}" to "{5}".
    std::string GetLocalizedText(std::string_view key, Value val1 = {}, Value val2 = {}, Value val3 = {},
                                 Value val4 = {}, Value val5 = {});
    /// About the last `GetLocalizedText`.
    bool keyNotFound() const { return _keyNotFound; }
    bool NoLocalizationKey(std::string_view key) const { return !_localizationTexts.contains(key); }

    /// The language code of the device's locale, such as "hi".
    static std::string GetNativeSystemLanguage();

private:
    std::map<std::string, LocalizationData, std::less<>> _localizationTexts;
    OrbennaLanguages _currentLanguage = OrbennaLanguages::English;
    bool _keyNotFound = false;
};

}
