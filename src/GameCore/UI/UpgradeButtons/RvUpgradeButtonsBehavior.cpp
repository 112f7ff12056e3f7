/*
 * Picks which upgrade cards are offered as rewarded ones. Each update turns all cards back to
 * ordinary, gathers the candidates in `_rvVariants` and draws from them at random. The list is
 * shared by the draws of one update, and a drawn card leaves it, so the second draw cannot hit the
 * same card.
 */
#include "GameCore/UI/UpgradeButtons/RvUpgradeButtonsBehavior.h"

#include "Engine/Engine.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/UpgradeButtons/TireSetupButtons.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"

using namespace Engine;
using namespace Kestrune::Modules::GameResources;

namespace Tolvane2::UI::UpgradeButtons {

void RvUpgradeButtonsBehavior::Construct(Ref<IGameResourcesService> gameResources, Ref<Tires::Tire> tire) {
    _gameResources = gameResources;
    _tire = tire;
}

void RvUpgradeButtonsBehavior::UpdateRvButtons() {
    _rvVariants.clear();
    const bool canShow = GetCanShowRvButton();
    for (const Ref<UpgradeButton>& card : _tireSetupButtons->AllUpgradeButtonsAsSpan()) {
        card->SetIsRv(false, 1);
        // Goes to the card directly: the panel's `UpdateButtonsEnoughMoney` would raise
        // `PricesUpdated` and lead straight back here.
        card->UpdateIsAbleToBuy();
        if (canShow && card->TirePropertyPrice() > Coins()) _rvVariants.push_back(card);
    }
    ActivateRandomRvButton(1);
    if (IsSuperRvDue()) ActivateRandomRvButton(_superRvRewardMultiplier);
}

bool RvUpgradeButtonsBehavior::GetCanShowRvButton() const {
    const auto stats = _tire->AllPropertiesAsSpan();
    // One stat at the minimum level is enough, but every price has to be beyond the purse. With
    // 100 coins, a single price of exactly 100 is affordable and rules the rewarded cards out.
    return std::ranges::any_of(stats, [this](const auto& stat) { return stat->Level() >= _minLevelToStartRv; }) &&
           std::ranges::all_of(stats, [this](const auto& stat) { return stat->Price() > Coins(); });
}

void RvUpgradeButtonsBehavior::ActivateRvButton(int index, int multiplierLevel) {
    // Copied out of the list, so the card stays valid after the erase. An index outside the list
    // makes `at` throw.
    const Ref<UpgradeButton> card = _rvVariants.at(static_cast<std::size_t>(index));
    card->SetIsRv(true, multiplierLevel);
    card->UpdateIsAbleToBuy();
    _rvVariants.erase(_rvVariants.begin() + index);
}

void RvUpgradeButtonsBehavior::Describe(Fields& field) {
    field("_tireSetupButtons", _tireSetupButtons);
    field("_superRvEveryNLevel", _superRvEveryNLevel);
    field("_superRvRewardMultiplier", _superRvRewardMultiplier);
    field("_minLevelToStartRv", _minLevelToStartRv);
}

void RvUpgradeButtonsBehavior::OnStart() {
    UpdateRvButtons();
    _tireSetupButtons->PricesUpdated.Add(this, &RvUpgradeButtonsBehavior::UpdateRvButtons);
}

void RvUpgradeButtonsBehavior::ActivateRandomRvButton(int multiplierLevel) {
    // With no candidates left the draw is skipped, which also covers a second draw after the only
    // candidate is gone.
    if (!_rvVariants.empty()) ActivateRvButton(Random::Range(0, static_cast<int>(_rvVariants.size())), multiplierLevel);
}

// Levels of 4, 3 and 3 add up to 10, which 5 divides, so the draw is due; at 11 it is not. An
// interval of 0 or less turns it off and keeps the modulo from dividing by zero.
bool RvUpgradeButtonsBehavior::IsSuperRvDue() const {
    int levels = 0;
    for (const auto& stat : _tire->AllPropertiesAsSpan()) levels = SaturatingAdd(levels, stat->Level());
    return _superRvEveryNLevel > 0 && levels % _superRvEveryNLevel == 0;
}

int RvUpgradeButtonsBehavior::Coins() const { return _gameResources->GetCount(ResourceType::Coins); }

}
