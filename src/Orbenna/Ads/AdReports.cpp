/*
 * Turns ad callbacks into analytics events and attribution reports. The context builders write
 * JSON text by hand and escape the strings they insert, and the ad units pass the result to
 * SendNetworkEvent or to the manager. Paid impressions go through SendAdInfoAdjust, which also
 * raises the stored counters of watched ads.
 */
#include "Orbenna/Ads/AdReports.h"

#include <fmt/ranges.h>

#include "Engine/Data/Preferences.h"
#include "Engine/Engine.h"
#include "Orbenna/OrbennaKeys.h"
#include "Orbenna/OrbennaManager.h"
#include "Orbenna/OrbennaPlatformManager.h"
#include "Orbenna/OrbennaRemoteConfig.h"
#include "Orbenna/SdkText.h"
#include "Platform/Attribution.h"

namespace OrbennaSpace::AdReports {

using namespace Engine;
using namespace Platform;

namespace {

constexpr auto Escape = &Json::Escape;

void SendList(std::string_view eventName, const std::vector<std::string>& entries) {
    // The entries are finished JSON objects, so joining them with commas gives a valid array; no
    // entries give "[]".
    OrbennaManager::SendEvent(eventName, fmt::format("[{}]", fmt::join(entries, ",")));
}

int RaiseCounter(std::string_view key) {
    auto& preferences = World::Get<Preferences>();
    // Stays at the largest int instead of overflowing.
    const int count = SaturatingAdd(preferences.GetInt(key), 1);
    preferences.SetInt(key, count);
    // Saved at once, so that an impression is still counted if the app is killed soon after.
    preferences.Save();
    return count;
}

std::optional<int> CountImpression(std::string_view placement) {
    // Rewarded is tested first, so a placement that contains both words raises only that counter.
    // One that contains neither, or is empty, raises none and is reported without a count.
    if (SdkText::ContainsIgnoringCase(placement, "rewarded")) return RaiseCounter(OrbennaKeys::WATCHED_REWARDED);
    if (SdkText::ContainsIgnoringCase(placement, "interstitial"))
        return RaiseCounter(OrbennaKeys::WATCHED_INTERSTITIAL);
    return std::nullopt;
}

}

void SendNetworkEvent(std::string_view eventName, std::string_view placement, const AdInfo& ad,
                      std::string_view context, bool batchMode) {
    OrbennaManager::SendAdEvent(eventName, placement, ad.networkName, ad.networkPlacement, ad.revenue, context,
                                batchMode);
}

void SendWaterfallInfo(std::string_view eventName, const Waterfall& waterfall) {
    std::vector<std::string> entries;
    for (const auto& [network, state, latency, error] : waterfall.responses) {
        // Doubled braces come out as single ones. A response without an error keeps both error
        // keys with empty values, so the entries have the same shape.
        entries.push_back(fmt::format(
            R"({{"network_name":"{}","ad_load_state":"{}", "latency":"{}", "error_code":"{}", "error_message":"{}"}})",
            Escape(network), EnumName(state), latency, error ? EnumName(error->code) : "",
            error ? Escape(error->message) : ""));
    }
    SendList(eventName, entries);
}

void SendNetworkSdkInfo() {
    std::vector<std::string> entries;
    for (const MediatedNetwork& network : World::Get<IAdMediation>().AvailableNetworks()) {
        entries.push_back(fmt::format(R"({{"network": "{}", "AdapterVersion": "{}", "SdkVersion": "{}"}})",
                                      Escape(network.name), Escape(network.adapterVersion),
                                      Escape(network.sdkVersion)));
    }
    SendList("networks_info", entries);
}

void TrackRevenue(const AdInfo& ad, std::optional<int> impressionsCount) {
    World::Get<IAttribution>().TrackAdRevenue({.source = "applovin_max_sdk",
                                               .revenue = ad.revenue,
                                               .currency = "USD",
                                               .network = ad.networkName,
                                               .placement = ad.placement,
                                               .impressionsCount = impressionsCount});
}

void SendAdInfoAdjust(const AdInfo& ad) {
    // Each call raises a stored counter, so it must run once per paid impression. TrackRevenue
    // alone leaves the counters untouched.
    TrackRevenue(ad, CountImpression(ad.placement));
    if (OrbennaRemoteConfig::Get().gameInternalSettings.firebase_ads_events_enabled)
        OrbennaPlatformManager::firebaseAdRevenue(ad.adFormat, ad.revenue, ad.networkName, ad.adUnitId);
}

// Fifteen digits hide the rounding error of the product.
std::string RevenueCpm(const AdInfo& ad) { return fmt::format("{:.15g}", ad.revenue * 100 * 1000); }

std::string AdMembers(const AdInfo& ad, std::string_view placementKey) {
    // Closes an object that it does not open: the caller must supply the opening brace and any
    // members before these, ending with a comma. A revenue of 0.012 appears here as a
    // "revenue_cpm" of "1200".
    return fmt::format(R"("network": "{}", "ad_unit_identifier": "{}" , "network_placement":"{}", )"
                       R"("creative_identifier":"{}", "{}": "{}", "revenue_cpm": "{}"}})",
                       Escape(ad.networkName), Escape(ad.adUnitId), Escape(ad.networkPlacement), Escape(ad.creativeId),
                       placementKey, Escape(ad.placement), RevenueCpm(ad));
}

std::string LoadedContext(const AdInfo& ad) {
    return fmt::format(R"({{"waterfall_info_name": "{}", "waterfall_info_latency": "{}", {})",
                       Escape(ad.waterfall.name), ad.waterfall.latencyMillis, AdMembers(ad));
}

// The caller's placement goes under "placement", while the ad's own follows under
// "ad_info_placement", so the two can differ.
std::string ShownContext(const AdInfo& ad, std::string_view placement) {
    return fmt::format(R"({{"placement": "{}", {})", Escape(placement), AdMembers(ad));
}

std::string FailureContext(AdFormat format, const AdErrorInfo& error) {
    const std::string text = Escape(error.text);
    const std::string name = Escape(error.waterfall.name);
    const int latency = error.waterfall.latencyMillis;
    // Rewarded ads send the latency as a string and the other formats as a number: 120 becomes
    // "120" in the first form and 120 in the second. Merging the two would change what is sent.
    if (format == AdFormat::Rewarded)
        return fmt::format(R"({{"error_info": "{}", "waterfall_info_name": "{}", "waterfall_info_latency": "{}" }})",
                           text, name, latency);
    return fmt::format(R"({{"error_info":"{}","waterfall_info_name":"{}","waterfall_info_latency":{}}})", text, name,
                       latency);
}

}
