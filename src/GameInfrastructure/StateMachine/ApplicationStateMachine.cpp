/*
 * Builds the three application states through the container and moves the machine on to the game
 * state when a scene has loaded.
 */
#include "GameInfrastructure/StateMachine/ApplicationStateMachine.h"

#include "GameModules/Core/LevelsService/LevelsService.h"
#include "GameModules/Core/LevelsService/SceneLoader.h"

namespace Kestrune::Infrastructure::StateMachine::Application {

using namespace Engine;

StateMap ApplicationStatesFactory::CreateStates() const {
    return CreateStatesWith<StartupApplicationState, LoadingSceneApplicationState, GameApplicationState>(*_container);
}

void StartupApplicationState::Enter() { _progressService->LoadMainLevel(); }

Routine LoadingSceneApplicationState::LoadScene(int sceneId) {
    co_await _sceneLoader->LoadScene(sceneId);
    // Comes after the awaited load, so the game state isn't entered while the scene is still
    // loading.
    _stateMachine->Enter<GameApplicationState>();
}

void ApplicationStateMachineInstaller::InstallBindings(Container& container) {
    // The machine's constructor takes this factory, so both have to be bound.
    container.Bind<ApplicationStatesFactory>();
    container.Bind<ApplicationStateMachine>();
}

}
