/*
 * Schedules two prompts in the game scene, a rating request and a community offer, so that they do
 * not interrupt a run. Both check their conditions, wait a while, and then check again that the
 * tire is idle, because the player may have launched during the wait. The rating loader tries at
 * most once per scene start and also drives the interstitial switch of the ads service. The offer
 * loader tries again whenever the end screen closes, and passes rewards on to the game's
 * resources.
 */
#include "GameCore/Core/AnalyticsAndAdvertisement/OfferLoaders.h"

#include "Engine/Engine.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAds.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameRemote.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/UI/UpgradeButtons/TireSetupButtons.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "GameModules/Helpers/CoroutineTemplates/CoroutineTemplate.h"
#include "GameModules/UI/RatePopup/RatePopupController.h"
#include "Orbenna/SdkTimings.h"
#include "OrbennaExternals/Discord/DiscordEvents.h"
#include "OrbennaExternals/Discord/DiscordManager.h"

namespace Tolvane2::Core {

using namespace Engine;
using namespace AnalyticsAndAdvertisement;
using namespace Kestrune::Modules::GameResources;
using namespace Kestrune::OrbennaExternals::Discord;
using Kestrune::CoroutineTemplate::WaitAndDoCoroutine;
using Kestrune::Features::RatePopup::RatePopupController;

namespace {

constexpr float BUTTONS_OFF_SECONDS = 2;

// Not rolling is not enough: the tire must also be frozen, and a launch that has begun but not yet
// released it counts as busy.
bool IsIdle(const Tires::Tire& tire, const Level::TireLauncher& launcher) {
    return !tire.IsAliveAndRolling() && tire.IsFrozen() && !launcher.IsLaunching();
}

}

void RateUsPopUpLoader::Construct(Ref<IGameRemote> gameRemote, Ref<IGameAds> gameAds, Ref<Tires::Tire> mainTire,
                                  Ref<Level::TireLauncher> tireLauncher, Ref<UI::MainCanvas> mainCanvas) {
    _gameRemote = gameRemote;
    _gameAds = gameAds;
    _mainTire = mainTire;
    _tireLauncher = tireLauncher;
    _mainCanvas = mainCanvas;
}

void RateUsPopUpLoader::Describe(Fields& field) {
    field("_rateUsEnabled", _rateUsEnabled);
    field("_blockIntersitialsBeforeShown", _blockIntersitialsBeforeShown);
    field("_showAfterLaunches", _showAfterLaunches);
    field("_delayBeforeShowInSeconds", _delayBeforeShowInSeconds);
}

void RateUsPopUpLoader::OnStart() {
    if (_gameRemote->Loaded()) _gameRemote->OverrideObjectWithRemoteData(_gameRemote->RateUsData(), *this);
    // Until the prompt has shown, interstitials and the banner stay off, so its wait must end.
    _delayBeforeShowInSeconds =
        OrbennaSpace::SdkTimings::BoundedWait(_delayBeforeShowInSeconds, OrbennaSpace::SdkTimings::LONGEST_ON_SCREEN);
    // Leaves before the interstitial switch is touched, so a disabled prompt does not hold ads
    // back.
    if (!_rateUsEnabled) return;

    // Read once at scene start. Launches made later in this scene do not bring up the prompt until
    // OnStart runs again.
    const int launches = _tireLauncher->LaunchesCount();
    if (_blockIntersitialsBeforeShown)
        _gameAds->SetInterstitialsEnabled(launches > _showAfterLaunches && RatePopupController::IsRatePopupShown());
    // With the default of 5, a scene that starts at 4 launches schedules nothing, and one that
    // starts at 5 does.
    if (launches >= _showAfterLaunches) WaitAndDoCoroutine(*this, _delayBeforeShowInSeconds, [this] { TryShow(); });
}

void RateUsPopUpLoader::TryShow() {
    // A try that finds the tire busy is dropped, and nothing repeats it in this scene.
    if (!IsIdle(*_mainTire, *_tireLauncher) || RatePopupController::IsRatePopupShown()) return;
    SetButtonsInteractable(false);
    // The buttons come back after a fixed time and not when the popup closes, so they cannot stay
    // off if no closing is ever reported.
    WaitAndDoCoroutine(*this, BUTTONS_OFF_SECONDS, [this] { SetButtonsInteractable(true); });
    RatePopupController::ShowRatePopup();
    // Asked again after the call, so ads are released only if the popup now counts as shown.
    if (_blockIntersitialsBeforeShown) _gameAds->SetInterstitialsEnabled(RatePopupController::IsRatePopupShown());
}

void RateUsPopUpLoader::SetButtonsInteractable(bool areInteractable) {
    _mainCanvas->GetTireSetupButtons()->SetAllButtonsInteractable(areInteractable);
}

void DiscordLoader::Construct(Ref<IGameResourcesService> gameResourcesService, Ref<Tires::Tire> mainTire,
                              Ref<Level::TireLauncher> tireLauncher) {
    _gameResourcesService = gameResourcesService;
    _mainTire = mainTire;
    _tireLauncher = tireLauncher;
}

void DiscordLoader::OnStart() {
    // Added here and not in TryShow, which runs after every end screen and would add a further
    // listener each time, paying one reward several times over.
    DiscordEvents::Get().OnReceiveReward.Add(
        this, [this](int coins) { _gameResourcesService->AddResource(ResourceType::Coins, coins); });
    TryShow();
    _tireLauncher->EndScreenClosed.Add(this, &DiscordLoader::TryShow);
}

void DiscordLoader::TryShow() {
    const std::optional<DiscordData>& data = DiscordManager::GetDiscordData();
    // The data is optional, so it must be tested before the limits below are read from it.
    if (!DiscordManager::Initialized() || !data) return;
    // Both limits are tested before the wait; afterwards only idleness is checked again.
    if (Time::GameTime() < data->delayAfterStart || _tireLauncher->LaunchesCount() < data->showAfterLevel) return;
    WaitAndDoCoroutine(*this, data->delayBeforeShow, [this] {
        if (IsIdle(*_mainTire, *_tireLauncher)) DiscordManager::TryShow();
    });
}

}
