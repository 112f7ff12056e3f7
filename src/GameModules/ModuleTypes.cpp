#include "GameModules/ModuleTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameModules/Core/TimeService/TimeService.h"

namespace Kestrune {

void RegisterModuleTypes(Engine::TypeRegistry& types) {
    types.AddInjected<Modules::TimeService::TimeService>();
    types.Add<Modules::TimeService::TimeServiceInstaller>();
}

}
