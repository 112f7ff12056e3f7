/*
 * Stands in for the bidder and the ad-quality service, both of which answer through `AnswerLater`.
 * The quality service follows the mediation's `Loaded` events, so it must be initialized before a
 * unit is watched.
 */
#include "Platform/Desktop/TestAds/TestAdPlugins.h"

#include <fmt/format.h>

#include "Platform/Desktop/StandIn.h"

namespace Platform::Desktop {

void TestAdBidding::RequestBid(const BidRequest& request, std::function<void(const BidResult&)> answer) {
    // Both are captured by copy, as the references need not outlive this call.
    AnswerLater(*this, [request, answer] {
        if (SettingLists("testAds.bidSlots", request.slotId))
            answer({.isSuccess = true,
                    .response = fmt::format("{} {}x{}", request.slotId, request.width, request.height)});
        else
            answer({.errorCode = "NO_FILL", .errorMessage = "No bid for this slot"});
    });
}

void TestAdQuality::Initialize(const AdQualityConfig& config, IAdMediation& mediation) {
    _mediation = mediation;
    // The view refers to a literal, so it is still valid next frame.
    const std::string_view error = config.apiKey.empty() ? "The API key is missing" : "";
    AnswerLater(*this, [this, error] { InitializationCompleted.Raise(error); });
}

void TestAdQuality::Watch(AdFormat format, std::string_view adUnitId, std::string_view) {
    _mediation->Events(format).Loaded.Add(this, [this, format, watched = std::string(adUnitId)](const AdInfo& ad) {
        if (ad.adUnitId != watched) return;
        // Cleared before the event, so that handlers calling `IsBlocked` get the new ad's state.
        _isBlocked[Index(format)] = false;
        AdAnalyzed.Raise(format);
    });
}

}
