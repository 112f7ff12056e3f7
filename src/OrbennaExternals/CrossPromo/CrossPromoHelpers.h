#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"
#include "OrbennaExternals/StoreLinks.h"

namespace Engine {
class Image;
class VideoPlayer;
}
namespace Kestrune::Modules::GameResources {
class IGameResourcesService;
}

namespace Kestrune::OrbennaExternals::CrossPromo {

namespace CrossPromoExtensions {
using OrbennaExternals::ConvertToUnderscoreFormat;
/// "Rocket  Race 2: Turbo" gives "Rocket Race 2".
inline std::string GetShortTitle(std::string_view text) { return JoinTitleWords(text, ' '); }
}

/// The packaged creatives.
namespace CrossPromoFileManager {
std::filesystem::path GetStreamingAssetsAssetPath(std::string_view fileName);
/// Shows the image's object with that picture, or hides it when the file cannot be used and logs "Failed to load
/// image: ", the file's name and the reason, so that the line says which creative is broken.
Engine::Routine LoadSprite(Engine::Ref<Engine::Image> image, std::string fileName);
void LoadVideo(Engine::VideoPlayer& videoPlayer, std::string_view fileName);
}

/// Puts the creatives of each requested game into the window, and then reports it ready.
class CrossPromoResourcesSetter final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    Engine::Routine DownloadRecources(std::string creativeName);
    Engine::Routine FetchIcon(const std::string& creativeName);
    Engine::Routine FetchLogo(const std::string& creativeName);
    Engine::Routine FetchCreative(std::string creativeName);

    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Image> logo;
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
};

/// Pays the reward in coins. It sits on the module's own object, ahead of the manager, so that it also hears a reward
/// that is granted before the game scene is there.
class CrossPromoRewardHandler final : public Engine::Component {
public:
    void Consturtc(Engine::Ref<Modules::GameResources::IGameResourcesService> gameResourcesService) {
        _gameResourcesService = gameResourcesService;
    }

private:
    void OnStart() override;

    Engine::Ref<Modules::GameResources::IGameResourcesService> _gameResourcesService;
};

}
