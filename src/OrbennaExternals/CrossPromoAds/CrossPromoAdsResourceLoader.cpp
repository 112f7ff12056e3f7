/*
 * Turns the name of a packaged file into a file in the cache folder. Source and destination are
 * built from the same relative name; the bytes are read from disk or fetched by URL and then
 * replace the cached copy. Routines await the load before they open the player on that name.
 */
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsResourceLoader.h"

#include "Engine/Core/Files.h"
#include "Engine/Data/Assets.h"
#include "Engine/Engine.h"
#include "Engine/Net/Http.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAdsData.h"

namespace Kestrune::OrbennaExternals::CrossPromoAds::CrossPromoAdsResourceLoader {

using namespace Engine;
namespace fs = std::filesystem;

Routine LoadResource(std::string resourceName, bool useCache, Action callback) {
    const std::string source = GetStreamingAssetsAssetPath(resourceName).string();
    const fs::path destination = GetTemporaryCacheAssetPath(resourceName);
    // Only the name is looked for, so with useCache a changed file under an old name is not copied
    // again.
    if (!useCache || !fs::exists(destination)) {
        std::optional<std::string> bytes;
        // A source with a scheme, such as a file inside an Android package, has no plain path on
        // disk and is fetched instead.
        if (source.find("://") == std::string::npos)
            bytes = Files::Read(source);
        else if (HttpResponse response = co_await HttpCall({.url = source}); response.IsSuccess())
            bytes = std::move(response.body);
        // Thrown before the cache is touched, so an earlier copy stays.
        if (!bytes) throw std::runtime_error(fmt::format("CrossPromoAdsResourceLoader: cannot read {}", source));
        try {
            Files::Replace(destination, *bytes);
        } catch (const std::system_error& error) {
            Log::Error("CrossPromoAdsResourceLoader: cannot write {}", error.what());
            co_return;
        }
    }
    if (callback) callback();
}

fs::path GetStreamingAssetsAssetPath(std::string_view fileName) {
    return GetAssetPath(Assets::FullPath("StreamingAssets"), fileName);
}

fs::path GetTemporaryCacheAssetPath(std::string_view fileName) {
    return GetAssetPath(World::Settings().cacheFolder, fileName);
}

// fileName must be relative, since operator/ drops the folders in front of an absolute path.
fs::path GetAssetPath(const fs::path& systemFolder, std::string_view fileName) {
    return systemFolder / CrossPromoAdsConstants::Path::MAIN_DIRECTORY / fileName;
}

}
