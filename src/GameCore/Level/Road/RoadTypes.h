#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tolvane2::Level::Road {

/// Levels, their pieces and their environments.
void RegisterRoadTypes(Engine::TypeRegistry& types);

}
