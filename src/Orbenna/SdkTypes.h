/*
 * Declares the call that adds the SDK's types to a registry.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace OrbennaSpace {

void RegisterSdkTypes(Engine::TypeRegistry& types);

}
