#pragma once

#include "GameCore/Forward.h"
#include "GameCore/PickUps/PickUp.h"

namespace Tolvane2::PickUps {

/// Credits what the tire collects, and records taken shields so that the level does not offer them again.
class PickUpActivatorService final : public Engine::Component {
    using IGameResourcesService = Kestrune::Modules::GameResources::IGameResourcesService;
    using ISaveLoadSystem = Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem;

public:
    /// After the reward was credited.
    Engine::Event<PickUpType, PickUp&> PickUpDetected;

    void Construct(Engine::Ref<Tires::Tire> tire, Engine::Ref<IGameResourcesService> gameResourcesService,
                   Engine::Ref<ISaveLoadSystem> saveLoadSystem,
                   Engine::Ref<Level::Road::IRoadProgression> roadProgression);

private:
    void OnStart() override;
    void OnPickUpDetected(PickUp& pickUp);
    void RecordShield();

    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<IGameResourcesService> _gameResourcesService;
    Engine::Ref<ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<Level::Road::IRoadProgression> _roadProrgssion;
};

}
