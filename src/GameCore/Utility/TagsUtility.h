#pragma once

#include <string_view>

namespace Tolvane2::Utilities::TagsUtility {

/// Riders jump when they meet a collider with this tag.
inline constexpr std::string_view JUMP_RAMP = "JumpRamp";

}
