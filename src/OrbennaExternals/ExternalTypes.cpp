#include "OrbennaExternals/ExternalTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAds.h"

namespace Kestrune::OrbennaExternals {

void RegisterExternalTypes(Engine::TypeRegistry& types) {
    CrossPromoAds::RegisterCrossPromoAdsTypes(types);
}

}
