/*
 * Ties the three upgrade cards, the launch button and the ad message to one displayer. `Construct`
 * fills the button lists and gives each card its tire property; `Initialize` then connects the
 * events and has to run before the first `Show`, or the buttons would not follow the transition.
 * Showing the panel and a successful upgrade both go through `UpdateButtonsEnoughMoney`, which
 * refreshes the cards before it tells listeners.
 */
#include "GameCore/UI/UpgradeButtons/TireSetupButtons.h"

#include "Engine/Engine.h"
#include "Engine/UI/Button.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"
#include "GameCore/UI/Utility/SimpleMessageDisplay.h"

using namespace Engine;

namespace Tolvane2::UI::UpgradeButtons {

void TireSetupButtons::Construct(Ref<Kestrune::Modules::GameResources::IGameResourcesService> gameResourcesService,
                                 Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                                 Ref<Core::AnalyticsAndAdvertisement::IGameAds> gameAds, Ref<Tires::Tire> tire) {
    // This order also decides the index each card gets in `Initialize`: life 0, mass 1, income 2.
    _allUpgradeButtons = {_lifeUpgradeButton, _massUpgradeButton, _incomeUpgradeButton};
    _allButtons = {_launchButton};
    for (const Ref<UpgradeButton>& card : _allUpgradeButtons) _allButtons.push_back(card->GetButton());

    _lifeUpgradeButton->Construct(gameResourcesService, audioPlayer, gameAds, tire->LifeProperty());
    _massUpgradeButton->Construct(gameResourcesService, audioPlayer, gameAds, tire->MassProperty());
    _incomeUpgradeButton->Construct(gameResourcesService, audioPlayer, gameAds, tire->IncomeProperty());
}

void TireSetupButtons::Initialize() {
    _displayer->Initialize();
    _adNotAvailableDisplay->Initialize();
    _adNotAvailableDisplay->HideImmediate();
    // Presses are let in only when showing has completed but shut out as soon as hiding starts, so
    // a moving panel does not react.
    _displayer->ShowCompleted.Add(this, [this] { SetAllButtonsInteractable(true); });
    _displayer->HideStarted.Add(this, [this] { SetAllButtonsInteractable(false); });

    for (int index = 0; const Ref<UpgradeButton>& card : _allUpgradeButtons) {
        card->Initialize(index++);
        // An upgrade on one card spends from the purse that all share, so every card is checked
        // again and not just the one pressed.
        card->UpdatedSuccessfully.Add(this, &TireSetupButtons::UpdateButtonsEnoughMoney);
        card->RvFailed.Add(this, [this] { _adNotAvailableDisplay->Show(); });
    }
}

// Reads the launch button's active flag, not the last event raised, so it need not change at the
// same moment as `Shown` or `Hidden`.
bool TireSetupButtons::IsOpened() const { return _launchButton->GetSceneObject().IsActiveSelf(); }

void TireSetupButtons::Show() {
    _displayer->Show();
    // The cards are checked on each showing, as the coins may have changed while the panel was
    // away. `Shown` follows, so its listeners find the cards up to date.
    UpdateButtonsEnoughMoney();
    Shown.Raise();
}

void TireSetupButtons::ShowImmediate() {
    _displayer->ShowImmediate();
    UpdateButtonsEnoughMoney();
    Shown.Raise();
}

void TireSetupButtons::Hide() {
    // The message goes at once even when the panel takes its time, so that it does not linger over
    // the transition.
    _adNotAvailableDisplay->HideImmediate();
    _displayer->Hide();
    Hidden.Raise();
}

void TireSetupButtons::HideImmediate() {
    _adNotAvailableDisplay->HideImmediate();
    _displayer->HideImmediate();
    Hidden.Raise();
}

void TireSetupButtons::UpdateButtonsEnoughMoney() {
    for (const Ref<UpgradeButton>& card : _allUpgradeButtons) card->UpdateIsAbleToBuy();
    // Raised after the loop, because a listener such as the rewarded card picker changes the cards
    // and the loop would otherwise run over its result.
    PricesUpdated.Raise();
}

void TireSetupButtons::SetAllButtonsInteractable(bool isInteractable) {
    // Covers the launch button as well as the cards, since `Construct` puts them all in
    // `_allButtons`; before that the list is empty and this does nothing.
    for (const Ref<Button>& button : _allButtons) button->SetInteractable(isInteractable);
}

void TireSetupButtons::Describe(Fields& field) {
    field("_displayer", _displayer);
    field("_launchButton", _launchButton);
    field("_lifeUpgradeButton", _lifeUpgradeButton);
    field("_massUpgradeButton", _massUpgradeButton);
    field("_incomeUpgradeButton", _incomeUpgradeButton);
    field("_adNotAvailableDisplay", _adNotAvailableDisplay);
}

}
