#include "Orbenna/SdkTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Orbenna/GDPR/GdprPopup.h"

namespace OrbennaSpace {

void RegisterSdkTypes(Engine::TypeRegistry& types) {
    types.Add<GdprPopup>();
}

}
