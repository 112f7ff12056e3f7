/*
 * Declares the HUD, the start panel and their installers. Injected code gets the HUD as IHud and
 * the start panel as StartUI, the types they are bound under. Initialize has to be called on both
 * before Show can work, since it moves a panel out of its uninitialised state.
 */
#pragma once

#include "Engine/Injection/Installer.h"
#include "GameModules/UI/BaseUI.h"

namespace Engine {
class Button;
}
namespace Kestrune::Infrastructure::StateMachine::Game {
class GameplayStateMachine;
}

namespace Kestrune::UI {

class BaseButton;

class IHud {
public:
    virtual void Initialize() = 0;
    virtual void Show(Engine::Action onEnd) = 0;
    virtual void Hide(Engine::Action onEnd) = 0;

protected:
    // Protected, so outside code cannot delete a HUD through this interface.
    ~IHud() = default;
};

/// The panel that stays up during play, with its buttons.
class Hud final : public BaseUI, public IHud {
public:
    void Initialize() override;
    // One override serves both bases: IHud's pure method is carried out by the panel's own fade.
    void Show(Engine::Action onEnd) override { BaseUI::Show(std::move(onEnd)); }
    void Hide(Engine::Action onEnd) override { BaseUI::Hide(std::move(onEnd)); }

private:
    void Describe(Engine::Fields& field) override;

    std::vector<Engine::Ref<BaseButton>> _buttons;
};

/// The panel whose button starts the play and then hides it.
class StartUI final : public BaseUI {
    using GameplayStateMachine = Infrastructure::StateMachine::Game::GameplayStateMachine;

public:
    // Must run before the start button is clicked, since the handler uses the machine without a
    // check.
    void Construct(Engine::Ref<GameplayStateMachine> machine) { _gameplayStateMachine = machine; }
    void Initialize() override;

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Engine::Button> _startButton;
    Engine::Ref<Engine::Text> _continueText;
    Engine::Ref<GameplayStateMachine> _gameplayStateMachine;
};

class HudInstaller final : public Engine::Installer {
    void Describe(Engine::Fields& field) override;
    void InstallBindings(Engine::Container& container) override { container.BindInstance<IHud>(_hud); }

    Engine::Ref<Hud> _hud;
};

class StartUIInstaller final : public Engine::Installer {
    void Describe(Engine::Fields& field) override;
    void InstallBindings(Engine::Container& container) override { container.BindInstance<StartUI>(_startUI); }

    Engine::Ref<StartUI> _startUI;
};

}
