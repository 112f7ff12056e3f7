/*
 * Finds the files under assets/Resources that a key stands for, so that the loading templates of
 * `IAssetProvider` can open them by path.
 */
#include "GameModules/Core/AssetProvider/AssetProvider.h"

namespace Kestrune::Modules::Core::AssetProvider {

namespace fs = std::filesystem;

std::vector<std::string> ResourcesAssetProvider::FindFiles(std::string_view key, bool includeBelow) const {
    const fs::path resources = Engine::Assets::FullPath("Resources");
    // The slash keeps "Levels" from matching "LevelsOld/1.json"; an empty key gives an empty
    // prefix, which every path starts with.
    const std::string folder = key.empty() ? "" : std::string(key) + '/';
    std::vector<std::string> paths;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(resources)) {
        const fs::path relative = file.path().lexically_relative(resources);
        const bool matches =
            fs::path(relative).replace_extension() == key || (includeBelow && relative.string().starts_with(folder));
        if (matches && file.is_regular_file()) paths.push_back("Resources/" + relative.string());
    }
    // Directory iteration has no fixed order, and `Load` takes the first asset that loads.
    std::ranges::sort(paths);
    return paths;
}

}
