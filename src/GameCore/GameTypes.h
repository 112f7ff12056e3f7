#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tolvane2 {

void RegisterGameTypes(Engine::TypeRegistry& types);

}
