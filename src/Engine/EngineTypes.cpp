#include "Engine/EngineTypes.h"

#include "Engine/Data/TypeRegistry.h"

namespace Engine {

void RegisterEngineTypes([[maybe_unused]] TypeRegistry& types) {
}

}
