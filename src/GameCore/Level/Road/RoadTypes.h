#pragma once

#include "GameCore/Forward.h"

namespace Tolvane2::Level::Road {

/// Levels, their pieces and their environments.
void RegisterRoadTypes(Engine::TypeRegistry& types);

}
