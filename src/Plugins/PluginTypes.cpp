#include "Plugins/PluginTypes.h"

#include "Engine/Data/TypeRegistry.h"

namespace Tolvane2 {

void RegisterPluginTypes([[maybe_unused]] Engine::TypeRegistry& types) {
}

}
