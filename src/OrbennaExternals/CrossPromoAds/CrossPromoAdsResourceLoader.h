#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Core/Guarded.h"
#include "Engine/Core/Routine.h"

/// Pages and creatives are played from the cache, since a web view cannot read from within a package.
namespace Kestrune::OrbennaExternals::CrossPromoAds::CrossPromoAdsResourceLoader {

/// Copies a packaged file into the cache, unless `useCache` is set and it is there already. A file that cannot be
/// copied throws into the awaiting routine.
Engine::Routine LoadResource(std::string resourceName, bool useCache, Engine::Action callback = {});

std::filesystem::path GetStreamingAssetsAssetPath(std::string_view fileName);
std::filesystem::path GetTemporaryCacheAssetPath(std::string_view fileName);
std::filesystem::path GetAssetPath(const std::filesystem::path& systemFolder, std::string_view fileName);

}
