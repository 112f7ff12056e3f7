#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

/// The game scene's choice of moments for the rate prompt and the community offer: only while the tire waits on its
/// ramp with no launch pending. Times are scaled seconds.
namespace Tolvane2::Core {

/// Asks for a rating when the scene starts after enough launches, and keeps interstitials off until then. The remote
/// text "RateUsData" overwrites its fields.
class RateUsPopUpLoader final : public Engine::Component {
public:
    void Construct(Engine::Ref<AnalyticsAndAdvertisement::IGameRemote> gameRemote,
                   Engine::Ref<AnalyticsAndAdvertisement::IGameAds> gameAds, Engine::Ref<Tires::Tire> mainTire,
                   Engine::Ref<Level::TireLauncher> tireLauncher, Engine::Ref<UI::MainCanvas> mainCanvas);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void TryShow();
    void SetButtonsInteractable(bool areInteractable);

    bool _rateUsEnabled = true;
    bool _blockIntersitialsBeforeShown = true;
    int _showAfterLaunches = 5;
    float _delayBeforeShowInSeconds = 2;  // at most half a minute

    Engine::Ref<AnalyticsAndAdvertisement::IGameRemote> _gameRemote;
    Engine::Ref<AnalyticsAndAdvertisement::IGameAds> _gameAds;
    Engine::Ref<Tires::Tire> _mainTire;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
    Engine::Ref<UI::MainCanvas> _mainCanvas;
};

/// Tries the community offer when the scene starts and after each checkpoint, and pays its reward in coins.
class DiscordLoader final : public Engine::Component {
public:
    void Construct(Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> gameResourcesService,
                   Engine::Ref<Tires::Tire> mainTire, Engine::Ref<Level::TireLauncher> tireLauncher);

private:
    void OnStart() override;
    void TryShow();

    Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> _gameResourcesService;
    Engine::Ref<Tires::Tire> _mainTire;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
};

}
