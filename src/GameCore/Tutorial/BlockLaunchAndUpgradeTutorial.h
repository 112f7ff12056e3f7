#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tutorial {

class FirstUpgradeTutorial;

/// Locks the launch until an upgrade is bought, for a player who starts the scene hoarding coins or with very uneven
/// upgrades.
class BlockLaunchAndUpgradeTutorial final : public Engine::Component {
public:
    void Cosntruct(Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> gameResourcesService,
                   Engine::Ref<Level::Chunks::ILevelDataProvider> levelDataProvider, Engine::Ref<Tires::Tire> tire,
                   Engine::Ref<UI::MainCanvas> mainCanvas);

    bool ShouldStartTutorial() const;
    /// Whichever the player picks: each card is affordable on its own.
    bool CanUpgradeAnyProperty(int currentCoinsCount) const;
    /// The levels have drifted apart, and the cheapest card is affordable.
    bool LevelDifferenceIsTooBig(int currentCoinsCount) const;

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    /// Enabled only while it blocks. The panel unlocks its buttons whenever it has appeared.
    void OnLateUpdate() override { LockLaunch(); }
    void TryActivateTutorial();
    void LockLaunch() const;
    void OnUpgraded();

    Engine::Ref<FirstUpgradeTutorial> _firstTutorial;  // optional; it goes first
    int _levelDifferenceToBlockUpgrade = 3;
    bool _onlyOnFirstLevel = true;  // of the rule about uneven upgrades

    Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> _gameResourcesService;
    Engine::Ref<Level::Chunks::ILevelDataProvider> _levelDataProvider;
    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<UI::MainCanvas> _mainCanvas;
};

}
