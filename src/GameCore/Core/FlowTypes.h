#pragma once

#include "GameCore/Forward.h"

namespace Tolvane2::Core {

/// The composition root, the flow of a run and the steering input.
void RegisterFlowTypes(Engine::TypeRegistry& types);

}
