#include "GameModules/ModuleTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "GameModules/Core/TimeService/TimeService.h"
#include "GameModules/Core/SaveSystem/SaveLoadSystem.h"
#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"
#include "GameModules/UberBRP/CustomColorTint.h"

namespace Kestrune {

void RegisterModuleTypes(Engine::TypeRegistry& types) {
    types.Add<UberBRP::CustomColorTint>();
    types.AddInjected<Modules::TimeService::TimeService>();
    types.Add<Modules::TimeService::TimeServiceInstaller>();
    types.Add<Modules::SaveLoadSystem::SaveSystemInstaller>();
    types.Add<Modules::GameResources::GameResourcesServiceInstaller>();
}

}
