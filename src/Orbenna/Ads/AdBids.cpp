/*
 * Puts a bid request in front of an ad unit's first load. The answer is stored on the ad unit as a
 * local extra parameter, and only then does the caller's next step run. An empty app id in the
 * remote configuration turns bidding off.
 */
#include "Orbenna/Ads/AdBids.h"

#include "Engine/Engine.h"
#include "Orbenna/OrbennaManager.h"
#include "Orbenna/OrbennaRemoteConfig.h"

namespace OrbennaSpace::AdBids {

using namespace Engine;
using namespace Platform;

namespace {

const std::string& AppId() { return OrbennaRemoteConfig::Get().adsInternalSettings.amazon_app_id; }

}

bool IsEnabled() { return !AppId().empty(); }

void Initialize() {
    auto& bidder = World::Get<IAdBidding>();
    bidder.Initialize(AppId());
    bidder.SetAdNetwork(World::Get<IAdMediation>());
    bidder.SetRichMediaVersions({"1.0", "2.0", "3.0"});
    bidder.UseCustomRichMediaPolicy();
    OrbennaManager::SendEventAfterInit("amazon_init", "");
}

void BidThen(AdFormat format, std::string formatName, std::string adUnitId, const BidRequest& request, Action next) {
    if (!IsEnabled() || request.slotId.empty()) return next();

    // Captures by copy, because the answer may come after the arguments of BidThen are gone.
    World::Get<IAdBidding>().RequestBid(request, [=](const BidResult& bid) {
        auto& mediation = World::Get<IAdMediation>();
        if (bid.isSuccess) {
            OrbennaManager::SendEventAfterInit(fmt::format("amazon_{}_loaded", formatName), "");
            mediation.SetLocalExtraParameter(format, adUnitId, "amazon_ad_response", bid.response);
        } else {
            const std::string error = bid.errorCode + ": " + bid.errorMessage;
            OrbennaManager::SendEventAfterInit(fmt::format("amazon_{}_error", formatName), error);
            mediation.SetLocalExtraParameter(format, adUnitId, "amazon_ad_error", error);
        }
        // Runs after a failed bid too, since otherwise the ad unit would never start to load.
        next();
    });
}

}
