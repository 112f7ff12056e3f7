#include "Orbenna/SdkTypes.h"

#include "Engine/Data/TypeRegistry.h"

namespace OrbennaSpace {

void RegisterSdkTypes([[maybe_unused]] Engine::TypeRegistry& types) {
}

}
