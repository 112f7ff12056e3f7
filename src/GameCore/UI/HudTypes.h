#pragma once

namespace Engine {
class TypeRegistry;
}

namespace Tolvane2::UI {

/// What is on the screen during a run, and the settings screen.
void RegisterHudTypes(Engine::TypeRegistry& types);

}
