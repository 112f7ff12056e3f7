/*
 * Gives the player a resource for watching a rewarded ad. A tire launch shows the offer, and a
 * checkpoint, a death or a finish hides it. Pressing the button requests the ad, whose callback
 * either pays out, hides the offer and raises success, or just raises failure. The panel listens
 * to both: success starts a flight of icons towards the end screen's shields target, and failure
 * shows a message. Construct has to run before Initialize, which subscribes to the launcher and
 * the tire stored there.
 */
#include "GameCore/UI/OffersUI/OfferDisplays.h"

#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAds.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"
#include "GameCore/UI/EndScreen/EndScreen.h"
#include "GameCore/UI/EndScreen/StarsFlyAnimation.h"
#include "GameCore/UI/MainCanvas.h"
#include "GameCore/UI/Utility/SimpleMessageDisplay.h"
#include "GameCore/Utility/TMP_TextExtentions.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"

using namespace Engine;
using namespace Tolvane2::Core::AnalyticsAndAdvertisement;
using Kestrune::Modules::GameResources::IGameResourcesService;

namespace Tolvane2::UI::Offers {

void ResourceOfferRV::Construct(Ref<IGameResourcesService> gameResourcesService, Ref<IGameAds> gameAds) {
    _gameResourcesService = gameResourcesService;
    _gameAds = gameAds;
}

void ResourceOfferRV::Initialize() {
    _displayer->Initialize();
    // Passes the stored amount back through the setter only to fill both labels.
    SetResourcesAmount(_gainResourcesAmount);
    _clickButton->Clicked.Add(this, &ResourceOfferRV::ShowRv);
    // The button is enabled once showing has completed and disabled as soon as hiding starts, so
    // an offer that is on its way out can't be taken.
    _displayer->ShowCompleted.Add(this, [this] { _clickButton->SetInteractable(true); });
    _displayer->HideStarted.Add(this, [this] { _clickButton->SetInteractable(false); });
}

// OnRvShown pays out the same field the labels are written from, so a change of amount has to come
// through here to keep them equal.
void ResourceOfferRV::SetResourcesAmount(int amount) {
    _gainResourcesAmount = amount;
    Helpers::TMP_TextExtentions::SetText(*_buttonGainLabel, amount, _gainPrefix);
    Helpers::TMP_TextExtentions::SetText(*_itemsCountLabel, amount);
}

void ResourceOfferRV::Show() { _displayer->Show(); }

void ResourceOfferRV::Hide() { _displayer->Hide(); }

void ResourceOfferRV::HideImmediate() { _displayer->HideImmediate(); }

void ResourceOfferRV::ShowRv() {
    // The ad's answer comes through a callback that may outlast this offer, so the callback holds
    // a Ref and tests it before use.
    _gameAds->ShowRewarded(AnalyticsAdsConstants::REWARDED_SHIELDS_OFFER,
                           [self = Ref<ResourceOfferRV>(this)](bool successful) {
                               if (self) self->OnRvShown(successful);
                           });
}

void ResourceOfferRV::OnRvShown(bool successful) {
    // A failed ad adds nothing and leaves the offer up, so the button can be pressed again.
    if (!successful) return OfferFailed.Raise();
    _gameResourcesService->AddResource(_resourceType, _gainResourcesAmount);
    Hide();
    OfferSuccessful.Raise(*this);
}

void ResourceOfferRV::Describe(Fields& field) {
    field("_resourceType", _resourceType);
    field("_gainResourcesAmount", _gainResourcesAmount);
    field("_displayer", _displayer);
    field("_itemsCountLabel", _itemsCountLabel);
    field("_buttonGainLabel", _buttonGainLabel);
    field("_clickButton", _clickButton);
    field("_gainPrefix", _gainPrefix);
}

void OfferDisplays::Construct(Ref<IGameResourcesService> resourcesService, Ref<IGameAds> gameAds,
                              Ref<MainCanvas> mainCanvas, Ref<Tires::Tire> mainTire,
                              Ref<Level::TireLauncher> tireLauncher) {
    _mainCanvas = mainCanvas;
    _mainTire = mainTire;
    _tireLauncher = tireLauncher;
    _shieldsOffer->Construct(resourcesService, gameAds);
}

void OfferDisplays::Initialize() {
    _shieldsOffer->Initialize();
    _shieldsOffer->HideImmediate();
    _noInternetMessage->Initialize();
    _noInternetMessage->HideImmediate();

    // One handler serves all three endings of a leg. It may also run when a successful offer has
    // already hidden itself.
    const auto hideOffer = [this] { _shieldsOffer->Hide(); };
    _tireLauncher->TireLaunched.Add(this, &OfferDisplays::OnTireLaunched);
    _tireLauncher->TireReachedCheckPoint.Add(this, hideOffer);
    _mainTire->Died.Add(this, hideOffer);
    _mainTire->Finished.Add(this, hideOffer);
    _shieldsOffer->OfferFailed.Add(this, [this] { _noInternetMessage->Show(); });
    _shieldsOffer->OfferSuccessful.Add(this, &OfferDisplays::OnOfferSuccessful);
}

void OfferDisplays::OnOfferSuccessful(ResourceOfferRV& sender) {
    // The animation and its target belong to the end screen, but the routine is started on this
    // component. The flight begins at the offer's own position and takes its count from the offer.
    const Ref<End::StarsFlyAnimation> flight = _mainCanvas->GetEndScreen()->StarsAnimation();
    StartRoutine(flight->StarsAnimation_Coroutine(sender.GetTransform().Position(), flight->ShieldsTarget(), 0,
                                                  _animationTime, sender.GainResourcesAmount(), {0, 0}));
}

void OfferDisplays::Describe(Fields& field) {
    field("_shieldsOffer", _shieldsOffer);
    field("_noInternetMessage", _noInternetMessage);
    field("_animationTime", _animationTime);
}

}
