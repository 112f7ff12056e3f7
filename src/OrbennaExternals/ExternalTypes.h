/*
 * Declares the single call that registers the extensions' component types.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kestrune::OrbennaExternals {

void RegisterExternalTypes(Engine::TypeRegistry& types);

}
