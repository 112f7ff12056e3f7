/*
 * Declares the call that registers the developer tools' component types.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Kestrune::DeveloperUtilities {

void RegisterDevToolsTypes(Engine::TypeRegistry& types);

}
