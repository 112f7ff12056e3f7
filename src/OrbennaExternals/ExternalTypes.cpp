/*
 * Enters the components of the ads and of both offers in the type registry, grouped by module.
 */
#include "OrbennaExternals/ExternalTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "OrbennaExternals/AppOpenAds/AppOpenAds.h"
#include "OrbennaExternals/CrossPromo/CrossPromoHelpers.h"
#include "OrbennaExternals/CrossPromo/CrossPromoUI.h"
#include "OrbennaExternals/CrossPromo/CrossPromoWindowed.h"
#include "OrbennaExternals/CrossPromoAds/CrossPromoAds.h"
#include "OrbennaExternals/Discord/DiscordEvents.h"
#include "OrbennaExternals/Discord/DiscordManager.h"
#include "OrbennaExternals/Discord/DiscordUI.h"

namespace Kestrune::OrbennaExternals {

void RegisterExternalTypes(Engine::TypeRegistry& types) {
    CrossPromoAds::RegisterCrossPromoAdsTypes(types);
    // Both ornaments are entered once, here. The using-declarations in the Discord namespace name
    // these same types and need no entry of their own.
    types.Add<AppOpenAds::AppOpenAds, Rotator, UpDownScaler>();

    types.Add<CrossPromo::CrossPromoItemsDatabase, CrossPromo::CrossPromoManager>();
    types.Add<CrossPromo::CrossPromoUI, CrossPromo::CrossPromoWindowAnimation, CrossPromo::CrossPromoWindowed>();
    types.Add<CrossPromo::CrossPromoResourcesSetter>();
    types.AddInjectedThrough<CrossPromo::CrossPromoRewardHandler>(&CrossPromo::CrossPromoRewardHandler::Consturtc);

    types.Add<Discord::DiscordManager, Discord::DiscordRewardHandler>();
    // The concrete window is entered, not its base: `DiscordUI::Describe` calls
    // `OfferWindow::Describe` first, so the base's fields come with it.
    types.Add<Discord::DiscordUI, Discord::DiscordWindowAnimation>();
}

}
