#pragma once

#include <span>
#include <vector>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameCore/UI/UpgradeButtons/UpgradeButton.h"

namespace Tolvane2::UI::UpgradeButtons {

/// The panel at the ramp: the three upgrade cards and the launch button, which take presses only while it is fully
/// shown. The main canvas constructs, initialises, shows and hides it.
class TireSetupButtons final : public Engine::Component {
public:
    // Raised as the transition starts.
    Engine::Event<> Shown;
    Engine::Event<> Hidden;
    /// The cards have looked at the purse: on showing and after each upgrade.
    Engine::Event<> PricesUpdated;

    void Construct(Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> gameResourcesService,
                   Engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                   Engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> gameAds, Engine::Ref<Tires::Tire> tire);
    void Initialize();

    Engine::Ref<UpgradeButton> LifeUpgradeButton() const { return _lifeUpgradeButton; }
    Engine::Ref<UpgradeButton> MassUpgradeButton() const { return _massUpgradeButton; }
    Engine::Ref<UpgradeButton> IncomeUpgradeButton() const { return _incomeUpgradeButton; }
    Engine::Ref<Engine::Button> LaunchButton() const { return _launchButton; }
    /// Life, mass, income.
    const std::vector<Engine::Ref<UpgradeButton>>& AllUpgradeButtonsAsList() const { return _allUpgradeButtons; }
    std::span<const Engine::Ref<UpgradeButton>> AllUpgradeButtonsAsSpan() const { return _allUpgradeButtons; }
    bool IsOpened() const;

    void Show();
    void ShowImmediate();
    void Hide();
    void HideImmediate();
    void UpdateButtonsEnoughMoney();
    void SetAllButtonsInteractable(bool isInteractable);

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Displayer::BaseDisplayer> _displayer;
    Engine::Ref<Engine::Button> _launchButton;
    Engine::Ref<UpgradeButton> _lifeUpgradeButton;
    Engine::Ref<UpgradeButton> _massUpgradeButton;
    Engine::Ref<UpgradeButton> _incomeUpgradeButton;
    Engine::Ref<Utility::SimpleMessageDisplay> _adNotAvailableDisplay;

    std::vector<Engine::Ref<UpgradeButton>> _allUpgradeButtons;
    std::vector<Engine::Ref<Engine::Button>> _allButtons;
};

}
