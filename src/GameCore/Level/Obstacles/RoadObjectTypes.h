#pragma once

#include "GameCore/Forward.h"

namespace Tolvane2 {

/// What the tire meets on the road: obstacles, riders, pick-ups, accidents and scenery, and the pop-ups that follow.
void RegisterRoadObjectTypes(Engine::TypeRegistry& types);

}
