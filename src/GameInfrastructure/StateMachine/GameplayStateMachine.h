/*
 * Gives the game's phases a state machine: the factory has the container make one object of each
 * phase class, the machine takes that map in `Initialize`, and `Enter` and `IsIn` from the base
 * then work on it.
 */
#pragma once

#include "GameInfrastructure/StateMachine/StateMachine.h"

namespace Kestrune::Infrastructure::StateMachine::Game {

/// The phases of play only mark where the game stands; they do nothing themselves.
class MarkerState : public IState {
public:
    void Enter() override {}
    void Exit() override {}
};

class StartGameState final : public MarkerState {};
class GameState final : public MarkerState {};
class WinGameState final : public MarkerState {};
class LoseGameState final : public MarkerState {};

class GameplayStatesFactory final : public Engine::Object {
public:
    explicit GameplayStatesFactory(Engine::Ref<Engine::Container> container) : _container(container) {}

    StateMap CreateStates() const {
        // A phase missing from this list makes `Enter` throw `std::out_of_range`, because states
        // are looked up by their exact class.
        return CreateStatesWith<StartGameState, GameState, WinGameState, LoseGameState>(*_container);
    }

private:
    Engine::Ref<Engine::Container> _container;
};

/// Lives with the scene whose installer binds it.
class GameplayStateMachine final : public StateMachine {
public:
    explicit GameplayStateMachine(Engine::Ref<GameplayStatesFactory> factory) : _gameplayStatesFactory(factory) {}

    // Until this has run the map is empty and `Enter` throws for each phase.
    void Initialize() override { _states = _gameplayStatesFactory->CreateStates(); }

private:
    Engine::Ref<GameplayStatesFactory> _gameplayStatesFactory;
};

}
