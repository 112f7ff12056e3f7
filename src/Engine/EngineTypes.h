/*
 * Declares the call that adds the engine's types to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

}
