/*
 * Loads the game scene by sending the application's state machine into its loading state with the
 * scene's build index, and binds the service, the scene loader and the loading cover in the
 * container.
 */
#include "GameModules/Core/LevelsService/LevelsService.h"

#include "Engine/Engine.h"
#include "Engine/Scene/Scenes.h"
#include "GameInfrastructure/StateMachine/ApplicationStateMachine.h"
#include "GameModules/Core/LevelsService/SceneLoader.h"
#include "GameModules/Core/SceneFader/SceneFaderController.h"

namespace Kestrune::Modules::Levels {

using namespace Engine;
using Infrastructure::StateMachine::Application::LoadingSceneApplicationState;

// Indices start at 0, so with three scenes in the build this is 2.
int LevelsService::MainLevelIndex() { return World::Get<Scenes>().BuildCount() - 1; }

void LevelsService::LoadMainLevel() { _applicationStateMachine->Enter<LoadingSceneApplicationState>(MainLevelIndex()); }

void LevelsServiceInstaller::Describe(Fields& field) { field("_sceneFaderController", _sceneFaderController); }

void LevelsServiceInstaller::InstallBindings(Container& container) {
    container.Bind<ILevelsService, LevelsService>().NonLazy();
    container.Bind<SceneLoader>().NonLazy();
    // The cover is an existing object that the installer refers to; `SceneLoader` takes it in its
    // constructor.
    container.BindInstance<SceneFader::SceneFaderController>(_sceneFaderController);
}

}
