#pragma once

#include <string>
#include <string_view>

namespace Kestrune::OrbennaExternals {

/// The words of a title up to its first ':', with `separator` between them.
std::string JoinTitleWords(std::string_view title, char separator);

/// "Rocket  Race 2: Turbo" gives "Rocket_Race_2".
inline std::string ConvertToUnderscoreFormat(std::string_view text) { return JoinTitleWords(text, '_'); }

/// `storeUrl`, which already has a query, with what credits an install to a module of this game and to one creative.
/// The house ads and the cross-promotion both build their links here, so the product and creative names are
/// percent-encoded in both: a blank, & or # in a name would otherwise break the link or cut its query short.
std::string AttributedStoreUrl(std::string_view storeUrl, std::string_view module, std::string_view creative);

}
