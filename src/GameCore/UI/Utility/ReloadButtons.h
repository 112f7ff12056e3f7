/*
 * Declares two click handlers that end in loading the main level. Each takes its services from
 * outside through a construct call and its button from the described field, and subscribes in
 * OnStart. The reload methods are public, so other code can trigger them without a click.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI::Utility {

/// Reloads the game scene on a click.
class RestartButton final : public Engine::Component {
public:
    // Needed before the first click, since RestartLevel uses the service without a null test.
    void Consrtuct(Engine::Ref<Kestrune::Modules::Levels::ILevelsService> levelsService) {
        _levelService = levelsService;
    }
    void RestartLevel();

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Kestrune::Modules::Levels::ILevelsService> _levelService;
};

/// Wipes every save record and reloads the game scene, without asking: for developers' screens only.
class ClearSavesButton final : public Engine::Component {
public:
    void Construct(Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                   Engine::Ref<Kestrune::Modules::Levels::ILevelsService> levelsService);
    void ClearSavesAndRestart();

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<Kestrune::Modules::Levels::ILevelsService> _levelService;
};

}
