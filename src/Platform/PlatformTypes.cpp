#include "Platform/PlatformTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Platform/Desktop/TestAds/TestAdView.h"

namespace Platform {

void RegisterPlatformTypes([[maybe_unused]] Engine::TypeRegistry& types) {
    types.Add<Desktop::TestAdView>();
}

}
