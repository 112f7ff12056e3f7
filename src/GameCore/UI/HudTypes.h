#pragma once

#include "GameCore/Forward.h"

namespace Tolvane2::UI {

/// What is on the screen during a run, and the settings screen.
void RegisterHudTypes(Engine::TypeRegistry& types);

}
