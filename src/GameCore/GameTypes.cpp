#include "GameCore/GameTypes.h"

#include "Engine/Data/TypeRegistry.h"

namespace Tolvane2 {

void RegisterGameTypes([[maybe_unused]] Engine::TypeRegistry& types) {
}

}
