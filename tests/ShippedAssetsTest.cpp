/*
 * Loads the shipped JSON files folder by folder and expects none of them to throw. Prefabs, data
 * and resources are loaded as objects, materials as resources, and scenes through the scene loader
 * once the application's services are up.
 */
#include "Engine/Data/Assets.h"
#include "Engine/Render/Material.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

// Paths are returned relative to the assets folder, the form in which the tests pass them to the
// loaders.
std::vector<std::string> FilesIn(std::string_view folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::FullPath(folder)))
        if (entry.path().extension() == ".json") files.push_back(entry.path().lexically_relative(Assets::FullPath("")));
    return files;
}

using ShippedAssetsTest = Testing::WorldTest;

TEST_F(ShippedAssetsTest, EveryPrefabDataAssetAndMaterialLoads) {
    // Plain records and remote documents, which name no type, and a base that only its variants complete.
    const auto isIncomplete = [](std::string_view file) {
        return file.starts_with("Data/Physics/") || file.starts_with("Resources/GameConfig_") ||
               file == "Prefabs/Covers/Parts/Cover.json";
    };
    for (const std::string_view folder : {"Prefabs", "Data", "Resources"})
        for (const std::string& file : FilesIn(folder))
            if (!isIncomplete(file)) EXPECT_NO_THROW(World::Get<Assets>().ObjectIn(file));
    for (const std::string& file : FilesIn("Materials")) EXPECT_NO_THROW(LoadResource<Material>(file));
}

TEST_F(ShippedAssetsTest, EverySceneLoads) {
    // The save service is resolved from this context, and the save is loaded before the first
    // scene so that scenes find it in place.
    StartApplicationContext();
    Services().Resolve<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem>()->Load();
    for (const std::string& scene : FilesIn("Scenes")) EXPECT_NO_THROW(World::Get<Scenes>().LoadNow(scene));
}

}
