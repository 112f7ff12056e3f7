/*
 * Declares the registration of platform types, needing only TypeRegistry's name.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Platform {

void RegisterPlatformTypes(Engine::TypeRegistry& types);

}
