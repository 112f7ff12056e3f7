#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tolvane2 {

/// The speech bubbles and their lines, the intro and the tutorials.
void RegisterStoryTypes(Engine::TypeRegistry& types);

}
