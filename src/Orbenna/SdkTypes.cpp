/*
 * Adds the SDK's GDPR button, GDPR popup and localization text to the engine's type registry.
 */
#include "Orbenna/SdkTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Orbenna/GDPR/GdprButton.h"
#include "Orbenna/GDPR/GdprPopup.h"
#include "Orbenna/OrbennaLocalizationText.h"

namespace OrbennaSpace {

void RegisterSdkTypes(Engine::TypeRegistry& types) { types.Add<GdprButton, GdprPopup, OrbennaLocalizationText>(); }

}
