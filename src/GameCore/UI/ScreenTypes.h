#pragma once

#include "GameCore/Forward.h"

namespace Tolvane2::UI {

/// The main canvas, the upgrade cards, the end screen, the offers and the flying icons.
void RegisterScreenTypes(Engine::TypeRegistry& types);

}
