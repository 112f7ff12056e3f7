#include "GameInfrastructure/InfrastructureTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameInfrastructure/SignalsInstaller.h"

namespace Kestrune {

void RegisterInfrastructureTypes(Engine::TypeRegistry& types) {
    types.Add<Infrastructure::Application::SignalsInstaller>();
}

}
