/*
 * Declares the one call that enters this module's types in a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kestrune {

void RegisterInfrastructureTypes(Engine::TypeRegistry& types);

}
