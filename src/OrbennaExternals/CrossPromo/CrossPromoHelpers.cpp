/*
 * Fills the window with the packaged creatives of the chosen game and turns granted rewards into
 * coins. A request event starts a chain that loads the icon, the logo and the video address in
 * turn, and its end raises the ready event that the manager waits for. The chain takes the game
 * from the manager when the request arrives, so the manager must have set it by then.
 */
#include "OrbennaExternals/CrossPromo/CrossPromoHelpers.h"

#include "Engine/Core/Files.h"
#include "Engine/Engine.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/Video/VideoPlayer.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "OrbennaExternals/CrossPromo/CrossPromoEvents.h"
#include "OrbennaExternals/CrossPromo/CrossPromoManager.h"

namespace Kestrune::OrbennaExternals::CrossPromo {

using namespace Engine;

std::filesystem::path CrossPromoFileManager::GetStreamingAssetsAssetPath(std::string_view fileName) {
    return Assets::FullPath("StreamingAssets") / "CrossPromo" / fileName;
}

Routine CrossPromoFileManager::LoadSprite(Ref<Image> image, std::string fileName) {
    co_await NextFrame();  // one picture to a frame
    try {
        const std::optional<std::string> bytes = Files::Read(GetStreamingAssetsAssetPath(fileName));
        if (!bytes) throw DataError("no such file");
        image->SetSprite(Sprite::Create(Bitmap::Decode(*bytes)));
        image->GetSceneObject().SetActive(true);
    } catch (const std::runtime_error& error) {
        Log::Info("Failed to load image: {}: {}", fileName, error.what());
        image->GetSceneObject().SetActive(false);
    }
}

void CrossPromoFileManager::LoadVideo(VideoPlayer& videoPlayer, std::string_view fileName) {
    const std::string path = GetStreamingAssetsAssetPath(fileName).string();
    videoPlayer.SetUrl(path.find("://") == std::string::npos ? "file://" + path : path);
}

void CrossPromoResourcesSetter::Describe(Fields& field) {
    field("icon", icon);
    field("logo", logo);
    field("videoPlayer", videoPlayer);
}

void CrossPromoResourcesSetter::OnStart() {
    CrossPromoEvents::Get().OnRequested.Add(this, [this] {
        if (const CrossPromoItem* item = CrossPromoManager::CurrentCrossPromoItem())
            StartRoutine(DownloadRecources(item->creativeName));
    });
}

// The name is taken by value because a coroutine can outlive the call that starts it, and a
// reference could dangle after a co_await. A picture that cannot be used is hidden without ending
// the chain, so the game is still reported ready.
Routine CrossPromoResourcesSetter::DownloadRecources(std::string creativeName) {
    co_await FetchIcon(creativeName);
    co_await FetchLogo(creativeName);
    co_await FetchCreative(creativeName);
    CrossPromoEvents::ReadyToShow();
}

// Not a coroutine itself, so the reference is needed only until it returns: LoadSprite gets a
// string of its own.
Routine CrossPromoResourcesSetter::FetchIcon(const std::string& creativeName) {
    return CrossPromoFileManager::LoadSprite(icon, creativeName + "_icon.png");
}

Routine CrossPromoResourcesSetter::FetchLogo(const std::string& creativeName) {
    return CrossPromoFileManager::LoadSprite(logo, creativeName + "_logo.png");
}

Routine CrossPromoResourcesSetter::FetchCreative(std::string creativeName) {
    CrossPromoFileManager::LoadVideo(*videoPlayer, creativeName + "_video.mp4");
    co_await NextFrame();
}

void CrossPromoRewardHandler::OnStart() {
    CrossPromoEvents::Get().OnReceiveReward.Add(this, [this](int coins) {
        _gameResourcesService->AddResource(Modules::GameResources::ResourceType::Coins, coins);
    });
}

}
