/*
 * Splits the offer from the panel that places it in the game. The offer knows only the resource
 * and ads services and reports its outcome through two events. The panel holds the references to
 * the tire, the launcher and the canvas, and turns their events into showing and hiding. Both need
 * Construct and then Initialize, and the panel passes each call on to its offer.
 */
#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameModules/Gameplay/GameResourcesService/ResourceType.h"

namespace Tolvane2::UI {
class MainCanvas;
}

namespace Tolvane2::UI::Offers {

/// A button that gives an amount of a currency for a rewarded ad, and then hides.
class ResourceOfferRV final : public Engine::Component {
public:
    // Raised when the ad reports no success; nothing has been paid out then.
    Engine::Event<> OfferFailed;
    // Raised after the resource has been added and hiding has been requested. It passes the offer
    // itself, so a listener can read its amount and position.
    Engine::Event<ResourceOfferRV&> OfferSuccessful;

    void Construct(Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> gameResourcesService,
                   Engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> gameAds);
    void Initialize();

    int GainResourcesAmount() const { return _gainResourcesAmount; }
    void SetResourcesAmount(int amount);

    void Show();
    void Hide();
    void HideImmediate();
    void ShowRv();
    void OnRvShown(bool successful);

private:
    using ResourceType = Kestrune::Modules::GameResources::ResourceType;

    void Describe(Engine::Fields& field) override;

    ResourceType _resourceType = ResourceType::Shields;
    // A starting value, which SetResourcesAmount overwrites.
    int _gainResourcesAmount = 3;
    Engine::Ref<Displayer::BaseDisplayer> _displayer;
    Engine::Ref<Engine::Text> _itemsCountLabel;
    Engine::Ref<Engine::Text> _buttonGainLabel;
    Engine::Ref<Engine::Button> _clickButton;
    std::string _gainPrefix = "+";

    Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> _gameResourcesService;
    Engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> _gameAds;
};

/// The panel that offers shields once on each leg of the road. The main canvas constructs and initialises it.
class OfferDisplays final : public Engine::Component {
public:
    void Construct(Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> resourcesService,
                   Engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> gameAds, Engine::Ref<MainCanvas> mainCanvas,
                   Engine::Ref<Tires::Tire> mainTire, Engine::Ref<Level::TireLauncher> tireLauncher);
    void Initialize();

    // The whole panel.
    void Show() { GetSceneObject().SetActive(true); }
    void Hide() { GetSceneObject().SetActive(false); }

    // Each launch brings the offer back, even if the previous one was taken.
    void OnTireLaunched() { _shieldsOffer->Show(); }
    void OnOfferSuccessful(ResourceOfferRV& sender);

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<ResourceOfferRV> _shieldsOffer;
    Engine::Ref<Utility::SimpleMessageDisplay> _noInternetMessage;
    float _animationTime = 0.5f;  // seconds over which the shields set off

    Engine::Ref<MainCanvas> _mainCanvas;
    Engine::Ref<Tires::Tire> _mainTire;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
};

}
