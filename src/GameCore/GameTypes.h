/*
 * Declares the one call that fills a type registry with the game's types.
 */
#pragma once

#include "GameCore/Forward.h"

namespace Tolvane2 {

void RegisterGameTypes(Engine::TypeRegistry& types);

}
