/*
 * Makes three installers and the boot component known to the engine's type registry.
 */
#include "GameInfrastructure/InfrastructureTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameInfrastructure/BootSceneInitializer.h"
#include "GameInfrastructure/GameSceneInstaller.h"
#include "GameInfrastructure/SignalsInstaller.h"
#include "GameInfrastructure/StateMachine/ApplicationStateMachine.h"

namespace Kestrune {

void RegisterInfrastructureTypes(Engine::TypeRegistry& types) {
    types.Add<Infrastructure::Application::SignalsInstaller>();
    // The one type here that takes its services through a Construct method, hence the injected
    // form.
    types.AddInjected<Infrastructure::Application::BootSceneInitializer>();
    types.Add<Infrastructure::StateMachine::Application::ApplicationStateMachineInstaller>();
    types.Add<Infrastructure::GameScene::GameSceneInstaller>();
}

}
