/*
 * Starts the attribution service and passes on what it says about the install. `InitRoutine` waits
 * for the manager, starts the service, asks for its device id and, after a delay, for the
 * attribution. `OnDeviceId` stores the id in the shared `OrbennaState`, from which the attribution
 * report later reads it. `OnAttribution` drops a missing or already known answer and sends the
 * rest to the manager, the event stream and the ad timing rules.
 */
#include "Orbenna/OrbennaAdjust.h"

#include "Engine/Engine.h"
#include "Orbenna/OrbennaManager.h"
#include "Orbenna/OrbennaRemoteConfig.h"
#include "Platform/Attribution.h"

namespace OrbennaSpace {

using namespace Engine;
using Platform::Attribution;

namespace {

constexpr float ATTRIBUTION_DELAY = 5;  // real seconds for the service to make up its mind

/// What a social network says about an install that it brought.
struct FbInstallReferrerData {
    std::string platform;
    std::string campaignGroup;
    std::string adGroup;

    // The names are the JSON keys of the referrer, so they must match what the network writes.
    void Describe(Fields& field) {
        field("fb_install_referrer_publisher_platform", platform);
        field("fb_install_referrer_campaign_group_name", campaignGroup);
        field("fb_install_referrer_adgroup_name", adGroup);
    }
};

/// The context of "conversion_data".
Json AttributionRawData(const Attribution& attribution, int tryCount) {
    // A missing cost is sent as 0.0, which a reader of the event cannot tell from a real cost of
    // zero.
    return Json::Members{
        {"adid", OrbennaManager::State().externalDeviceId},
        {"network", attribution.network},
        {"adgroup", attribution.adgroup},
        {"campaign", attribution.campaign},
        {"creative", attribution.creative},
        {"clickLabel", attribution.clickLabel},
        {"trackerName", attribution.trackerName},
        {"trackerToken", attribution.trackerToken},
        {"costType", attribution.costType},
        {"costAmount", attribution.costAmount.value_or(0.0)},
        {"costCurrency", attribution.costCurrency},
        {"fbInstallReferrer", attribution.fbInstallReferrer},
        {"tryCount", tryCount},
    };
}

/// Throws `DataError` for a referrer that is not JSON.
OrbennaManager::AttributionValues ValuesOf(const Attribution& attribution) {
    // These values stand when there is no referrer. With one, source, campaign and creative are
    // replaced below, while tracker, device id and `sourceAppId` stay as the service gave them.
    OrbennaManager::AttributionValues values{.source = attribution.network,
                                             .campaign = attribution.campaign,
                                             .creative = attribution.creative,
                                             .tracker = attribution.trackerToken,
                                             .externalDeviceId = OrbennaManager::State().externalDeviceId,
                                             .sourceAppId = attribution.adgroup};
    if (attribution.fbInstallReferrer.empty()) return values;

    FbInstallReferrerData referrer;
    OverwriteFromJson(referrer, attribution.fbInstallReferrer);
    // A platform of "unknown" becomes "fb_unknown", which keeps its origin visible; "facebook"
    // would pass through unchanged.
    values.source = referrer.platform == "unknown" ? "fb_unknown" : referrer.platform;
    values.campaign = referrer.campaignGroup;
    values.creative = referrer.adGroup;
    return values;
}

void SendAttributionToOrbenna(const Attribution& attribution, int tryCount) {
    // `ValuesOf` runs before anything is sent, so a malformed referrer throws here and neither the
    // event nor the campaign rules follow.
    OrbennaManager::SendAttribution(ValuesOf(attribution));
    OrbennaManager::SendEvent("conversion_data", AttributionRawData(attribution, tryCount).ToString());

    OrbennaRemoteConfig& remote = OrbennaRemoteConfig::Get();
    // The campaign rules go by the service's own campaign name, not by the one from the referrer.
    remote.UpdateCampaignTimeSettings(remote.adsConfig.additional_time_settings, attribution.campaign);
    // The status is read after the update, so the event carries its state as of this campaign.
    OrbennaManager::SendEventAfterInit("ads_timing_config", remote.statusOfAdsTimeConfig);
}

// An empty id leaves the one in the state as it was.
void OnDeviceId(const std::string& id) {
    if (id.empty())
        Log::Info("[Orbenna Adjust] Failed to retrieve Adjust Adid: Adid is null or empty.");
    else
        OrbennaManager::State().externalDeviceId = id;
}

void OnAttribution(const std::optional<Attribution>& attribution) {
    if (!attribution) return Log::Error("Adjust attribution is null.");
    Log::Info("Adjust attribution retrieved: {}", attribution->network);
    // A network equal to the source on record is nothing new, so it is not sent again.
    if (OrbennaManager::State().source == attribution->network) return;
    try {
        // The service is asked just once, so the try count is 0. The catch below keeps a bad
        // referrer from escaping into the service's callback.
        SendAttributionToOrbenna(*attribution, 0);
    } catch (const DataError& error) {
        Log::Error("The attribution could not be handed over: {}", error.what());
    }
}

}

void OrbennaAdjust::Init() {
    SceneObject& object = CreateObject("Adjust");
    KeepAcrossScenes(object);
    auto& component = object.AddComponent<OrbennaAdjust>();
    component.StartRoutine(component.InitRoutine());
}

Routine OrbennaAdjust::InitRoutine() {
    // The state and the token from the remote configuration are read only once the manager is up.
    co_await Until(OrbennaManager::initialized);
    const OrbennaState& state = OrbennaManager::State();
    const std::string appToken = OrbennaRemoteConfig::Get().gameSettings.adjust_id;
    auto& service = World::Get<Platform::IAttribution>();

    // Added before `Start`, so the parameter is in place when the service begins.
    service.AddGlobalCallbackParameter("app_version", state.appVersion);
    OrbennaManager::SendEvent("attribution_start", appToken);
    // This `externalDeviceId` is the SDK's own id given to the service; the field of that name in
    // the state holds the id that the service gives back.
    service.Start({.appToken = appToken,
                   .isProduction = true,
                   .includesCostData = true,
                   .externalDeviceId = state.deviceId,
                   .sendsInBackground = true});
    // Asked before the delay, so the id has time to arrive before the attribution report reads it.
    service.GetDeviceId(OnDeviceId);

    co_await RealSeconds(ATTRIBUTION_DELAY);
    service.GetAttribution(OnAttribution);
}

}
