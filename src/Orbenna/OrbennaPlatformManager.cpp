/*
 * Forwards the SDK's requests to static methods and fields of Android classes through one bridge,
 * and turns events into the JSON record that goes with them. An event passes the checks in
 * SendEvent, is merged with the player's data from OrbennaManager::State(), and leaves through
 * SendEventAndroid. The other methods are thin wrappers that convert arguments and answers.
 * Nothing is stored here, so each getter asks the native side anew.
 */
#include "Orbenna/OrbennaPlatformManager.h"

#include "Engine/Engine.h"
#include "Orbenna/OrbennaConfig.h"
#include "Orbenna/OrbennaManager.h"
#include "Orbenna/OrbennaRemoteConfig.h"
#include "Orbenna/SdkText.h"
#include "Platform/AndroidBridge.h"

namespace OrbennaSpace {

using namespace Engine;
using namespace Platform::AndroidClass;

namespace {

Platform::IAndroidBridge& Bridge() { return World::Get<Platform::IAndroidBridge>(); }

// Copies the answer into a string of its own within the same expression, so callers never hold a
// view into the bridge's temporary result.
std::string CallForText(std::string_view className, std::string_view method) {
    return std::string(Bridge().CallStatic(className, method).AsText());
}

/// The record that the back end receives. Its keys and their order are a wire format.
Json OrbennaSendEventJson(const OrbennaEvent& event) {
    // The context is shortened before it becomes JSON, so the limit counts the raw text and not
    // the escapes added later. Revenue of -1 or less goes out as 0.0, while -0.5 would pass
    // unchanged.
    const OrbennaState& state = OrbennaManager::State();
    return Json::Members{
        {"level", event.level},
        {"stage", event.stage},
        {"context", OrbennaPlatformManager::TruncateContextIfNeeded(event.context)},
        {"app_ver", state.appVersion},
        {"device", state.device},
        {"device_id", state.deviceId},
        {"device_idfa", state.deviceIDFA},
        {"device_os", state.deviceOS},
        {"source", state.source},
        {"campaign", state.campaign},
        {"creative", state.creative},
        {"tracker", state.tracker},
        {"external_device_id", state.externalDeviceId},
        {"source_app_id", state.sourceAppId},
        {"placement", event.placement},
        {"ad_network", event.adNetwork},
        {"network_placement_id", event.networkPlacementId},
        {"init_app_ver", state.firstGameInstallAppVersion},
        {"init_ts", state.firstGameInstallTime},
        {"bundle_id", OrbennaConfig::bundleId()},
        {"play_time", state.playTime},
        {"revenue", event.revenue > -1.0 ? event.revenue : 0.0},
        {"install_store", state.installStore},
        {"batch_mode", event.batchMode},
    };
}

}

void OrbennaPlatformManager::SendEvent(const OrbennaEvent& event) {
    const OrbennaRemoteConfig& remote = OrbennaRemoteConfig::Get();
    // Checking first means that a dropped event costs no JSON work and that the player's state is
    // read only after start-up. A dropped event is neither queued nor logged.
    if (!OrbennaManager::initialized() || event.name.empty() || remote.gameInternalSettings.events_disable_all) return;

    const std::string json = OrbennaSendEventJson(event).ToString();
    // The frame rate text travels beside the record, not inside it, so it is also absent from the
    // debug line below.
    SendEventAndroid(event.name, json, event.fps);
    if (remote.debug) Log::Info("[Orbenna] Event: {}, Context: {}", event.name, json);
}

std::string OrbennaPlatformManager::TruncateContextIfNeeded(std::string_view context) {
    // Comparing sizes shows whether anything was cut. Text within the limit comes back unchanged;
    // otherwise the note is added to the kept part, making the result longer than that part.
    const std::string_view kept = SdkText::First(context, MAX_CONTEXT_LENGTH);
    if (kept.size() == context.size()) return std::string(context);
    return fmt::format("{} [Max context length {} chars reached]", kept, MAX_CONTEXT_LENGTH);
}

void OrbennaPlatformManager::SendEventAndroid(std::string_view eventName, std::string_view json, std::string_view fps) {
    // Arguments are matched by position, so their order must stay that of the native method. The
    // same holds for the other calls with arguments.
    Bridge().CallStatic(SDK, "SendEvent", {eventName, json, fps});
}

void OrbennaPlatformManager::Init(std::string_view appToken, std::string_view gameId) {
    Bridge().CallStatic(SDK, "Init", {appToken, gameId});
}

std::string OrbennaPlatformManager::GetSessionId() { return CallForText(SDK, "getSessionId"); }

std::string OrbennaPlatformManager::getInstallStore() { return CallForText(SDK, "getInstallStore"); }

void OrbennaPlatformManager::ShowGoogleCMPPopup() { Bridge().CallStatic(SDK, "ShowGoogleCMPPopup"); }

void OrbennaPlatformManager::showRatePopup() { Bridge().CallStatic(SDK, "showRatePopup"); }

void OrbennaPlatformManager::initializeFB() { Bridge().CallStatic(SDK, "initializeFB"); }

int OrbennaPlatformManager::GetApplicationStartTimestamp() {
    // The bridge hands over a general number, whose fraction is dropped here.
    return TruncateToInt(Bridge().CallStatic(SDK_ACTIVITY, "getApplicationStartTimestamp").AsNumber());
}

void OrbennaPlatformManager::determineAdvertisingInfo() { Bridge().CallStatic(SDK, "determineAdvertisingInfo"); }

// This and IDFA() read static fields instead of calling methods, so they return at once what
// determineAdvertisingInfo() has left there so far.
bool OrbennaPlatformManager::CheckIdfa() { return Bridge().GetStatic(SDK, "CheckIdfa").AsBool(); }

std::string OrbennaPlatformManager::IDFA() { return std::string(Bridge().GetStatic(SDK, "IDFA").AsText()); }

void OrbennaPlatformManager::firebaseNotifications() { Bridge().CallStatic(ANALYTICS, "firebaseNotifications"); }

std::string OrbennaPlatformManager::getFcmTokeForOrbennaAnalytic() {
    return CallForText(ANALYTICS, "getFcmTokeForOrbennaAnalytic");
}

void OrbennaPlatformManager::crashlyticsCustomKey(std::string_view key, std::string_view value) {
    Bridge().CallStatic(ANALYTICS, "crashlyticsCustomKey", {key, value});
}

void OrbennaPlatformManager::firebaseLevelEnd(int level) {
    Bridge().CallStatic(ANALYTICS, "firebaseLevelEnd", {Json(level)});
}

void OrbennaPlatformManager::firebaseAdRevenue(std::string_view adFormat, double revenue, std::string_view networkName,
                                               std::string_view adUnitId) {
    Bridge().CallStatic(ANALYTICS, "firebaseAdRevenue", {adFormat, revenue, networkName, adUnitId});
}

}
