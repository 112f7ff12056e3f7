#pragma once

#include "GameCore/Forward.h"

namespace Tolvane2 {

/// The speech bubbles and their lines, the intro and the tutorials.
void RegisterStoryTypes(Engine::TypeRegistry& types);

}
