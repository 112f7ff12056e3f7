#pragma once

#include "GameCore/Forward.h"

namespace Tolvane2::Tires {

/// The tire, its services and the cameras that follow it.
void RegisterTireTypes(Engine::TypeRegistry& types);

}
