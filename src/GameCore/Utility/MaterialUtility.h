#pragma once

#include <string_view>

namespace Tolvane2::Helpers::MaterialUtility {

/// The colour that the revive flicker and the upgrade flash animate.
inline constexpr std::string_view EMISSION = "_EmissionColor";
/// The renderer knows a property by its name.
inline constexpr std::string_view EmissionId = EMISSION;

}
