/*
 * Names physics layers and builds masks from them, each once on first use and then reused.
 */
#pragma once

#include <string_view>

#include "Engine/Scene/Layers.h"

/// The physics layers that the game names, and the masks that several components share.
namespace Tolvane2::Helpers::LayersUtility {

inline constexpr std::string_view DEFAULT = "Default";
inline constexpr std::string_view ENVIRONMENT = "Environment";
inline constexpr std::string_view ROAD = "Road";
inline constexpr std::string_view TIRE = "Tire";

inline Engine::LayerMask EnvironmentRoadLayer() {
    static const auto mask = Engine::LayerMask::Of({ENVIRONMENT, ROAD});
    return mask;
}

inline Engine::LayerMask RoadOnlyLayer() {
    static const auto mask = Engine::LayerMask::Of({ROAD});
    return mask;
}

// TIRE is left out, so a query with this mask does not find colliders on the tire's own layer.
inline Engine::LayerMask AllTireCollideLayers() {
    static const auto mask = Engine::LayerMask::Of({DEFAULT, ENVIRONMENT, ROAD});
    return mask;
}

}
