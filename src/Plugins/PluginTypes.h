/*
 * Declares the call that makes the plugin components known to a `TypeRegistry`.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tolvane2 {

void RegisterPluginTypes(Engine::TypeRegistry& types);

}
