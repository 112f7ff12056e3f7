/*
 * Declares the call that adds the modules' types to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kestrune {

void RegisterModuleTypes(Engine::TypeRegistry& types);

}
