/*
 * Links a scene's gameplay state machine to the QA console. Construct stores both, and OnStart
 * passes this helper to the console. From then on the console's win and lose buttons call WinUI
 * and LoseUI, which make the machine enter the matching game state.
 */
#pragma once

#include "Engine/Data/Fields.h"
#include "GameInfrastructure/StateMachine/GameplayStateMachine.h"
#include "GameModules/QA/QAConsole.h"

/// Lets the QA console win or lose a scene that is run by the gameplay state machine.
class SceneCheatsHelper final : public Engine::Component {
    using QAConsole = Kestrune::DeveloperUtilities::QAConsole;
    using GameplayStateMachine = Kestrune::Infrastructure::StateMachine::Game::GameplayStateMachine;

public:
    void Construct(Engine::Ref<QAConsole> qaConsole, Engine::Ref<GameplayStateMachine> gameplayStateMachine) {
        _qaConsole = qaConsole;
        _gameplayStateMachine = gameplayStateMachine;
    }

    void WinUI() { _gameplayStateMachine->Enter<Kestrune::Infrastructure::StateMachine::Game::WinGameState>(); }
    void LoseUI() { _gameplayStateMachine->Enter<Kestrune::Infrastructure::StateMachine::Game::LoseGameState>(); }

private:
    void Describe(Engine::Fields& field) override {
        field("winLevelKeyCode", winLevelKeyCode);
        field("loseLevelKeyCode", loseLevelKeyCode);
    }
    // Construct must have run by now, as the console is used without a check.
    void OnStart() override { _qaConsole->SetSceneCheatHelper(this); }

    // Authored, but no key triggers a cheat.
    std::string winLevelKeyCode = "W";
    std::string loseLevelKeyCode = "L";
    Engine::Ref<QAConsole> _qaConsole;
    Engine::Ref<GameplayStateMachine> _gameplayStateMachine;
};
