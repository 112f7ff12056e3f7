#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tutorial {

/// After the first death, and for as long as life is low, only the life card is offered, and the launch waits until it
/// is bought if the player can pay. The very first level is free.
class FirstUpgradeTutorial final : public Engine::Component {
public:
    void Construct(Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                   Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> gameResourcesService,
                   Engine::Ref<Tires::Tire> tire, Engine::Ref<Level::TireLauncher> tireLauncher,
                   Engine::Ref<UI::MainCanvas> mainCanvas);

    bool ShouldStartTutorial() const;

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    /// Enabled only while the launch is locked. The panel unlocks its buttons whenever it has appeared.
    void OnLateUpdate() override;
    void StartUpgradeTutorial();
    void SetLaunchLocked(bool isLocked);
    void SetOtherCardsActive(bool isActive) const;
    void OnTireLaunched();
    void OnTireReachedCheckPoint();

    int _targetTireEnergyLevel = 2;  // the highest life level at which it still runs

    Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> _gameResourcesService;
    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
    Engine::Ref<UI::MainCanvas> _mainCanvas;
};

}
