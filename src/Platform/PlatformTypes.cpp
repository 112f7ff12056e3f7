#include "Platform/PlatformTypes.h"

#include "Engine/Data/TypeRegistry.h"

namespace Platform {

void RegisterPlatformTypes([[maybe_unused]] Engine::TypeRegistry& types) {
}

}
