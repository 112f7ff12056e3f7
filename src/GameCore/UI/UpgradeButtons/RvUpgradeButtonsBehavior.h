#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI::UpgradeButtons {

class TireSetupButtons;
class UpgradeButton;

/// When the player can afford no upgrade, turns one card, sometimes two, into rewarded cards. It draws them anew each
/// time the panel's prices are updated.
class RvUpgradeButtonsBehavior final : public Engine::Component {
public:
    void Construct(Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> gameResources,
                   Engine::Ref<Tires::Tire> tire);

    void UpdateRvButtons();
    bool GetCanShowRvButton() const;
    /// `index` counts the cards that are still candidates; this one stops being one.
    void ActivateRvButton(int index, int multiplierLevel);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void ActivateRandomRvButton(int multiplierLevel);
    bool IsSuperRvDue() const;
    int Coins() const;

    Engine::Ref<TireSetupButtons> _tireSetupButtons;
    int _superRvEveryNLevel = 5;  // of the stats' levels together
    int _superRvRewardMultiplier = 3;
    int _minLevelToStartRv = 3;

    Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> _gameResources;
    Engine::Ref<Tires::Tire> _tire;
    std::vector<Engine::Ref<UpgradeButton>> _rvVariants;
};

}
