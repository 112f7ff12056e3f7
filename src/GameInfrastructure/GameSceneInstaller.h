/*
 * Wires up a scene and starts its play: the installer binds the states' factory, the state machine
 * and the initializer, and the initializer then brings up the UI and the machine in order. The
 * start UI, the HUD and the settings service aren't bound here, so they need bindings from
 * elsewhere.
 */
#pragma once

#include "Engine/Injection/Installer.h"
#include "GameInfrastructure/StateMachine/GameplayStateMachine.h"
#include "GameModules/UI/Hud.h"
#include "GameModules/UI/SettingsUI/SettingsUiService.h"

/// The framework's own way to run a game scene. This game composes its scene by hand instead.
namespace Kestrune::Infrastructure::GameScene {

class GameSceneInitializer final : public Engine::Object, public Engine::IInitializable {
public:
    GameSceneInitializer(Engine::Ref<StateMachine::Game::GameplayStateMachine> gameplayStateMachine,
                         Engine::Ref<UI::StartUI> startUI, Engine::Ref<UI::IHud> hud,
                         Engine::Ref<UI::SettingsUI::ISettingsUiService> settingsUi)
        : _gameplayStateMachine(gameplayStateMachine), _startUI(startUI), _hud(hud), _settingsUi(settingsUi) {}

    // The UI comes first, so that it is initialized when GameState is entered; the machine has to
    // be initialized before Enter.
    void Initialize() override {
        _hud->Initialize();
        _settingsUi->Initialize();
        _startUI->Initialize();
        _gameplayStateMachine->Initialize();
        _gameplayStateMachine->Enter<StateMachine::Game::GameState>();
    }

private:
    Engine::Ref<StateMachine::Game::GameplayStateMachine> _gameplayStateMachine;
    Engine::Ref<UI::StartUI> _startUI;
    Engine::Ref<UI::IHud> _hud;
    Engine::Ref<UI::SettingsUI::ISettingsUiService> _settingsUi;
};

class GameSceneInstaller final : public Engine::Installer {
    void InstallBindings(Engine::Container& container) override {
        container.Bind<StateMachine::Game::GameplayStatesFactory>();
        container.Bind<StateMachine::Game::GameplayStateMachine>();
        // Nothing bound here depends on the initializer, so NonLazy is what gets it created, and
        // IInitializable is how its Initialize is reached.
        container.Bind<GameSceneInitializer>().As<Engine::IInitializable>().NonLazy();
    }
};

}
