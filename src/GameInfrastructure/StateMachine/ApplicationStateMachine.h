/*
 * Holds the application's state machine, its three states and the installer that binds the
 * machine. The machine gets its states from a factory, which uses the container to supply what
 * their constructors take. Start-up asks the levels service for the main level; the loading state
 * awaits the scene loader and then switches the machine to the game state.
 */
#pragma once

#include "Engine/Injection/Installer.h"
#include "GameInfrastructure/StateMachine/StateMachine.h"

class SceneLoader;

namespace Kestrune::Modules::Levels {
class ILevelsService;
}

namespace Kestrune::Infrastructure::StateMachine::Application {

class ApplicationStatesFactory final : public Engine::Object {
public:
    explicit ApplicationStatesFactory(Engine::Ref<Engine::Container> container) : _container(container) {}

    StateMap CreateStates() const;

private:
    Engine::Ref<Engine::Container> _container;
};

/// The application's life: start-up → loading a scene → in game, and back to loading for every new level.
class ApplicationStateMachine final : public StateMachine {
public:
    explicit ApplicationStateMachine(Engine::Ref<ApplicationStatesFactory> factory)
        : _applicationStatesFactory(factory) {}

    // Kept apart from the constructor because LoadingSceneApplicationState itself takes the
    // machine, which therefore has to exist before its states can be made. Until this has run,
    // there are no states to enter.
    void Initialize() override { _states = _applicationStatesFactory->CreateStates(); }

private:
    Engine::Ref<ApplicationStatesFactory> _applicationStatesFactory;
};

class StartupApplicationState final : public IState {
public:
    explicit StartupApplicationState(Engine::Ref<Modules::Levels::ILevelsService> levels) : _progressService(levels) {}

    void Enter() override;
    void Exit() override {}

private:
    Engine::Ref<Modules::Levels::ILevelsService> _progressService;
};

/// Its payload is the scene's index in the build list. If the load fails, the machine stays here.
class LoadingSceneApplicationState final : public Engine::Object, public IPayloadState<int> {
public:
    LoadingSceneApplicationState(Engine::Ref<ApplicationStateMachine> stateMachine,
                                 Engine::Ref<SceneLoader> sceneLoader)
        : _stateMachine(stateMachine), _sceneLoader(sceneLoader) {}

    // Starts the load as a routine of this object, so Enter needn't wait for the scene.
    void Enter(int sceneId) override { Engine::StartRoutine(*this, LoadScene(sceneId)); }
    void Exit() override {}

private:
    Engine::Routine LoadScene(int sceneId);

    Engine::Ref<ApplicationStateMachine> _stateMachine;
    Engine::Ref<SceneLoader> _sceneLoader;
};

// Does no work of its own; being in it marks that loading is over.
class GameApplicationState final : public IState {
public:
    void Enter() override {}
    void Exit() override {}
};

class ApplicationStateMachineInstaller final : public Engine::Installer {
    void InstallBindings(Engine::Container& container) override;
};

}
