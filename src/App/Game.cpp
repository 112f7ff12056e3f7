/*
 * Assembles the application. The constructor builds the world from the options, merges the
 * settings files, registers the types and then provides the desktop services; Start hands the
 * world two lists of hooks to run around its first scene. The assets and config folders are found
 * by ProjectFolder, which searches upwards from the program itself.
 */
#include "App/Game.h"

#include <cstdlib>

#include "Engine/Core/Application.h"
#include "Engine/Core/Files.h"
#include "Engine/Data/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Render/ModelReader.h"
#include "Engine/UI/DebugConsole.h"
#include "GameCore/GameTypes.h"
#include "GameInfrastructure/InfrastructureTypes.h"
#include "GameModules/DevTools/FpsCounter.h"
#include "GameModules/ModuleTypes.h"
#include "GameModules/UI/RatePopup/RatePopupController.h"
#include "GameModules/UI/SafeArea/SafeArea.h"
#include "Orbenna/OrbennaConfig.h"
#include "Orbenna/SdkTypes.h"
#include "OrbennaExternals/AppOpenAds/AppOpenAds.h"
#include "OrbennaExternals/CrossPromo/CrossPromo.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAds.h"
#include "OrbennaExternals/CrossPromoAds/WebViewPlayer.h"
#include "OrbennaExternals/Discord/Discord.h"
#include "OrbennaExternals/ExternalTypes.h"
#include "Platform/Desktop/DesktopServices.h"
#include "Platform/PlatformTypes.h"
#include "Plugins/PluginTypes.h"

namespace Tolvane2::App {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// An absolute path in the variable wins; a relative or empty one is ignored. With
// XDG_CACHE_HOME=/tmp/c the result is /tmp/c/tolvane; with it unset and HOME=/home/me, it is
// /home/me/.cache/tolvane. Without HOME the folder lies under the working directory.
fs::path UserFolder(const char* variable, const char* underHome) {
    if (const char* folder = std::getenv(variable); folder && *folder == '/') return fs::path(folder) / "tolvane";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / underHome / "tolvane";
}

WorldSettings SettingsFor(const GameOptions& options) {
    const fs::path& own = options.dataFolder;
    // A folder given as an option is made absolute here, so that a later change of the working
    // directory can't move it.
    return {.assetsFolder = Game::ProjectFolder() / "assets",
            .dataFolder = own.empty() ? UserFolder("XDG_DATA_HOME", ".local/share") : fs::absolute(own),
            .cacheFolder = own.empty() ? UserFolder("XDG_CACHE_HOME", ".cache") : fs::absolute(own) / "cache",
            .seed = options.seed,
            .utcAtStart = options.utcAtStart};
}

void MergeSettingsFrom(const fs::path& file) {
    try {
        const std::optional<std::string> text = Files::Read(file);
        if (!text) throw DataError("no such file");
        const Json settings = Json::Parse(*text);
        if (!settings.IsObject()) throw DataError("expected an object");
        World::Get<Application>().MergeSettings(settings);
    } catch (const DataError& error) {
        // The checks above don't name the file, so its path is put before their message, as in
        // "/opt/game/config/app.json: no such file".
        throw DataError(file.string() + ": " + error.what());
    }
}

void RegisterTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    Platform::RegisterPlatformTypes(types);
    Kestrune::RegisterInfrastructureTypes(types);
    Kestrune::RegisterModuleTypes(types);
    OrbennaSpace::RegisterSdkTypes(types);
    Kestrune::OrbennaExternals::RegisterExternalTypes(types);
    RegisterPluginTypes(types);
    RegisterGameTypes(types);
}

}

// The world is built in the initializer list because the body already reaches its systems through
// World::Get.
Game::Game(const GameOptions& options) : _world(SettingsFor(options)) {
    MergeSettingsFrom(ProjectFolder() / "config/app.json");
    // Comes second, so that its values are laid over those of app.json. A file that is named but
    // missing throws.
    if (!options.configFile.empty()) MergeSettingsFrom(options.configFile);
    RegisterTypes(World::Get<TypeRegistry>());
    Platform::Desktop::ProvideServices();
}

void Game::Start() {
    World::Get<ModelReader>().ReadAhead();
    const std::vector<Action> beforeFirstScene{
        LogHistory::StartRecording,
        OrbennaSpace::OrbennaConfig::init,
        Kestrune::SafeArea::SafeArea::Refresh,
    };
    const std::vector<Action> afterFirstScene{
        Kestrune::OrbennaExternals::CrossPromoAds::CrossPromoAds::Initialize,
        Kestrune::OrbennaExternals::CrossPromoAds::WebViewPlayer::Initialize,
        Kestrune::OrbennaExternals::AppOpenAds::AppOpenAds::Initialize,
        // In this order: when their shortcut opens both windows, the first saves the values of a running game.
        Kestrune::OrbennaExternals::Discord::Discord::Initialize,
        Kestrune::OrbennaExternals::CrossPromo::CrossPromo::Initialize,
        Kestrune::Features::RatePopup::RatePopupController::Initialize,
        Kestrune::DeveloperUtilities::FpsCounterActivator::Initialize,
    };
    _world.Start(beforeFirstScene, afterFirstScene);
}

fs::path Game::ProjectFolder() {
    fs::path folder = fs::read_symlink("/proc/self/exe");
    // The first step drops the program's own name, and the root folder is the last one tried. For
    // /opt/game/bin/tolvane these are /opt/game/bin, /opt/game, /opt and /, and the nearest that
    // holds assets/Project.json wins.
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (fs::exists(folder / "assets/Project.json")) return folder;
    }
    throw std::runtime_error("There is no assets folder beside or above the program");
}

}
