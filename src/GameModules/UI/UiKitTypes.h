/*
 * Declares the UI type registration, with the registry only forward-declared.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kestrune::UI {

void RegisterUiKitTypes(Engine::TypeRegistry& types);

}
