#pragma once

#include <string_view>

#include "Engine/Core/Object.h"

namespace Kestrune::Modules::SaveLoadSystem {

/// The base of every save record: public fields with their defaults, and a `Describe` that names them.
class RootSaveData : public Engine::Object {};

/// A record's id is also the name of its file.
namespace SaveDataIds {
inline constexpr std::string_view SETTINGS = "Settings";
inline constexpr std::string_view ADAPTIVE_PERFORMANCE = "AdaptivePerformance";
inline constexpr std::string_view RESOURCES = "Resources";
inline constexpr std::string_view LEVELS = "Levels";
inline constexpr std::string_view ROAD_DATA = "RoadData";
inline constexpr std::string_view TIRE_DATA = "TireData";
inline constexpr std::string_view ADS_DATA = "AdsData";
}

}
