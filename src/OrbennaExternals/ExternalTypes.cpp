#include "OrbennaExternals/ExternalTypes.h"

#include "Engine/Data/TypeRegistry.h"

namespace Kestrune::OrbennaExternals {

void RegisterExternalTypes([[maybe_unused]] Engine::TypeRegistry& types) {
}

}
