/*
 * Keeps the shader's strings in one place for the C++ side. They are matched as text, so a
 * spelling changed here must change in the shader as well. The constants are inline, so many files
 * can include the header and still share one definition.
 */
#pragma once

#include <string_view>

/// The name, properties and keywords of the vertex-lit shader.
namespace UberBRP::UberConstants {

// IsDesireedShader compares a shader's name with this text exactly, including the part before the
// slash.
inline constexpr std::string_view UBER_VERTEX_LIT_SHADER = "UberBRP/VertexLit";

inline constexpr std::string_view VERTEX_TINT_COLOR_PROP = "_VertexTintColor";
inline constexpr std::string_view BASE_MAP_PROP = "_BaseMap";
inline constexpr std::string_view BASE_COLOR_PROP = "_BaseColor";
inline constexpr std::string_view HIGHLIGHT_COLOR_PROP = "_HighlightColor";
inline constexpr std::string_view SHADOW_COLOR_PROP = "_ShadowColor";
inline constexpr std::string_view LIGHT_NORMAL_PROP = "_LightNormal";
inline constexpr std::string_view RAMP_SMOOTH_AND_THRESHOLD_PROP = "_RampSmoothAndThreshold";
inline constexpr std::string_view HIGHLIGHT_RAMP_SMOOTH_AND_THRESHOLD_PROP = "_HighlightRampSmoothAndThreshold";
// Lower case with underscores, unlike the names above, and to be kept that way.
inline constexpr std::string_view WIND_DIR_PROP = "_wind_dir";
// The string joins four names with underscores, as does the next one.
inline constexpr std::string_view WIND_SIZE__TREE_SWAY_STUTTER_INFLUENCE__TREE_SWAY_STUTTER__TREE_SWAY_SPEED_PROP =
    "_windSize_treeSwayStutterInfluence_treeSwayStutter_treeSwaySpeed";
inline constexpr std::string_view TREE_SWAY_DISP__LEAVES_WIGGLE_DISP_LEAVES_WIGGLE_SPEED_COLOR_INFLUENCE_PROP =
    "_treeSwayDisp_leavesWiggleDisp_leavesWiggleSpeed_colorInfluence";
inline constexpr std::string_view FLAG_SPEED_FREQUENCY_AMPLITUDE = "_flag_speed_frequency_amplitude";

inline constexpr std::string_view USE_VERTEX_COLOR_KEYWORD = "_USE_VERTEX_COLOR";
inline constexpr std::string_view USE_SUN_DIRECTION_KEYWORD = "_USE_SUN_DIRECTION";
inline constexpr std::string_view USE_FOLIAGE_WIND_KEYWORD = "_USE_FOLIAGE_WIND";
inline constexpr std::string_view USE_SUN_HIGHLIGHT_KEYWORD = "_USE_SUN_HIGHLIGHT";
inline constexpr std::string_view USE_FLAG_WIND_KEYWORD = "_USE_FLAG_WIND";

}
