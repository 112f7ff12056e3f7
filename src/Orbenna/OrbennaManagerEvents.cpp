// The half of `OrbennaManager` that sends events and keeps the attribution that they carry.

#include "Engine/Data/Preferences.h"
#include "Engine/Engine.h"
#include "Orbenna/OrbennaKeys.h"
#include "Orbenna/OrbennaManager.h"
#include "Orbenna/OrbennaPlatformManager.h"
#include "Orbenna/OrbennaRemoteConfig.h"
#include "Orbenna/OrbennaSavedSettings.h"
#include "Platform/Attribution.h"

namespace OrbennaSpace {

using namespace Engine;
using namespace OrbennaKeys;

namespace {

// Overwrites the level and stage of the event it is given. An event with numbers of its own must
// therefore go straight to the platform manager, as in the SendEvent overload that takes a level.
void SendWithSavedLevel(OrbennaEvent event) {
    event.level = World::Get<Preferences>().GetInt(LEVEL);
    event.stage = World::Get<Preferences>().GetInt(STAGE);
    OrbennaPlatformManager::SendEvent(event);
}

void SendPromo(std::string_view eventName, std::string_view appName, std::string_view placement) {
    const Json context = Json::Members{{"promo_target_app_name", appName}};
    // Only the app name goes into the JSON context; the placement has its own field in the event.
    SendWithSavedLevel({.name = eventName, .context = context.ToString(), .placement = placement});
}

// The amount is passed on as given, without a change of sign, so the event name alone tells income
// from spending.
void SendEconomy(std::string_view eventName, int amount, int total, std::string_view place) {
    const Json context = Json::Members{{"amount", amount}, {"total", total}, {"place", place}};
    OrbennaManager::SendEvent(eventName, context.ToString());
}

// Returns the object and not its text, so that ProgressionCompleted can still add the duration.
Json ProgressionContext(std::string_view world, std::string_view stage, int seq) {
    return Json::Members{{"world", world}, {"stage", stage}, {"seq", seq}};
}

// Tells the attribution service and Firebase about a completed level, each only for levels that
// the remote configuration selects. If several token entries name the same level, the first one
// counts, and an empty token sends nothing.
void ReportLevelEnd(int level) {
    const OrbennaRemoteConfig& remote = OrbennaRemoteConfig::Get();
    const auto& tokens = remote.GetParsedTokens();
    const auto entry = std::ranges::find(tokens, level, &AdjustLevelEndTokens::endLevel);
    if (entry != tokens.end() && !entry->endToken.empty())
        World::Get<Platform::IAttribution>().TrackEvent(entry->endToken, {{"level", std::to_string(level)}});
    // Without the first test, a configured level of 0 would match a completed level 0.
    if (level > 0 && level == remote.gameSettings.firebase_level_end) OrbennaPlatformManager::firebaseLevelEnd(level);
}

// Writes to the running state and to the preferences, so that this run and the next start agree.
// An empty value replaces the old one too. Callers save the settings once, after their last call.
void Keep(std::string& field, std::string_view key, std::string_view value) {
    field = value;
    World::Get<Preferences>().SetString(key, value);
}

}

void OrbennaManager::SendEvent(std::string_view eventName, std::string_view context) {
    SendWithSavedLevel({.name = eventName, .context = context});
}

void OrbennaManager::SendEvent(std::string_view eventName, int level, int stage, std::string_view context) {
    OrbennaPlatformManager::SendEvent({.name = eventName, .level = level, .stage = stage, .context = context});
}

void OrbennaManager::SendEventAfterInit(std::string eventName, std::string context) {
    // The action may run long after the caller has returned, so it owns its strings; views could
    // dangle by then. Level and stage are read when the action runs, not when it is queued.
    AfterInit([eventName = std::move(eventName), context = std::move(context)] { SendEvent(eventName, context); });
}

void OrbennaManager::SendFPSEvent(std::string_view eventName, int level, int stage, std::string_view fps) {
    // Uses the numbers it is given, because the ping sends zeros outside a level where the saved
    // ones would mislead.
    OrbennaPlatformManager::SendEvent({.name = eventName, .level = level, .stage = stage, .fps = fps});
}

void OrbennaManager::SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view context,
                                 bool batchMode) {
    // The short form fills in no network, no network placement and a revenue of 0.
    SendAdEvent(eventName, placement, "", "", 0, context, batchMode);
}

void OrbennaManager::SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view networkName,
                                 std::string_view networkPlacementID, double revenue, std::string_view context,
                                 bool batchMode) {
    SendWithSavedLevel({.name = eventName,
                        .context = context,
                        .placement = placement,
                        .adNetwork = networkName,
                        .networkPlacementId = networkPlacementID,
                        .revenue = revenue,
                        .batchMode = batchMode});
}

void OrbennaManager::SendEventPromoShow(std::string_view promoTargetAppName, std::string_view placement) {
    SendPromo("promo_show", promoTargetAppName, placement);
}

void OrbennaManager::SendEventPromoClick(std::string_view promoTargetAppName, std::string_view placement) {
    SendPromo("promo_click", promoTargetAppName, placement);
}

void OrbennaManager::LevelStart(int level, std::string_view context) {
    SetCrashReportKey("level_start", std::to_string(level));
    SendEvent("level_start", level, 0, context);
    // Stored for the later events that bring no level of their own. The event above does not
    // depend on it, as it passes its level directly.
    World::Get<Preferences>().SetInt(LEVEL, level);
    OrbennaSavedSettings::SaveSettings();
    // The ping routine sees this at its next tick and first sends the samples gathered before the
    // level as a separate ping.
    State()._level_started = true;
}

void OrbennaManager::LevelComplete(int level, std::string_view context) {
    SendEvent("level_complete", level, 0, context);
    // Only the flag changes. The saved level stays, so events sent between two levels still carry
    // the one just played, while pings carry 0.
    State()._level_started = false;
    ReportLevelEnd(level);
}

// Does not call ReportLevelEnd, so a failed level triggers neither the attribution event nor the
// Firebase one.
void OrbennaManager::LevelFail(int level, std::string_view context) {
    SendEvent("level_fail", level, 0, context);
    State()._level_started = false;
}

void OrbennaManager::StageStart(int level, int stage, std::string_view context) {
    SendEvent("stage_start", level, stage, context);
    // Only the stage is stored; the level serves just the event above. LevelStart has to run first
    // if later events are to carry the right level. The level flag is not touched either, so a new
    // stage does not cut a ping short.
    World::Get<Preferences>().SetInt(STAGE, stage);
    OrbennaSavedSettings::SaveSettings();
}

void OrbennaManager::StageComplete(int level, int stage, std::string_view context) {
    SendEvent("stage_complete", level, stage, context);
}

void OrbennaManager::StageFail(int level, int stage, std::string_view context) {
    SendEvent("stage_fail", level, stage, context);
}

void OrbennaManager::SoftIncome(int amount, int total, std::string_view place) {
    SendEconomy("soft_income", amount, total, place);
}

void OrbennaManager::SoftOutcome(int amount, int total, std::string_view place) {
    SendEconomy("soft_outcome", amount, total, place);
}

void OrbennaManager::HardIncome(int amount, int total, std::string_view place) {
    SendEconomy("hard_income", amount, total, place);
}

void OrbennaManager::HardOutcome(int amount, int total, std::string_view place) {
    SendEconomy("hard_outcome", amount, total, place);
}

void OrbennaManager::ProgressionStart(std::string_view world, std::string_view stage, int seq) {
    SendEvent("progression_start", ProgressionContext(world, stage, seq).ToString());
}

void OrbennaManager::ProgressionCompleted(std::string_view world, std::string_view stage, int seq, int duration) {
    Json context = ProgressionContext(world, stage, seq);
    context.Set("duration", duration);
    SendEvent("progression_completed", context.ToString());
}

void OrbennaManager::ProgressionFailed(std::string_view world, std::string_view stage, int seq) {
    SendEvent("progression_failed", ProgressionContext(world, stage, seq).ToString());
}

void OrbennaManager::LogGameLoadTime() {
    if (std::exchange(State().isLoadTimeAlreadySent, true)) return;
    const int loadTime = UnixTime() - OrbennaPlatformManager::GetApplicationStartTimestamp();
    SetCrashReportKey("game_start", "");
    // Both numbers are written as JSON strings: a load time of 7 in the third start gives
    // {"load_time": "7","session_nr": "3"}. The doubled braces in the format stand for single
    // ones.
    SendEvent("game_start",
              fmt::format(R"({{"load_time": "{}","session_nr": "{}"}})", loadTime, State().gameStartCount));
}

void OrbennaManager::SetCrashReportKey(std::string_view key, std::string_view value) {
    OrbennaPlatformManager::crashlyticsCustomKey(key, value);
}

void OrbennaManager::SendAttribution(AttributionValues values) {
    // All six values are replaced together, so an attribution that lacks a creative also clears
    // the stored one.
    AfterInit([values = std::move(values)] {
        OrbennaState& state = State();
        Keep(state.source, SOURCE, values.source);
        Keep(state.campaign, CAMPAIGN, values.campaign);
        Keep(state.creative, CREATIVE, values.creative);
        Keep(state.tracker, TRACKER, values.tracker);
        Keep(state.externalDeviceId, EXTERNAL_DEVICE_ID, values.externalDeviceId);
        Keep(state.sourceAppId, SOURCE_APP_ID, values.sourceAppId);
        OrbennaSavedSettings::SaveSettings();
    });
}

void OrbennaManager::SendConversionData(std::map<std::string, std::string> values, std::string text) {
    AfterInit([values = std::move(values), text = std::move(text)] {
        // Sent before the new values are stored, so this event still goes out with the attribution
        // known until now.
        SendEvent("conversion_data", text);
        // "media_source" wins, and "af_status" serves as the source only without it. If the map
        // has neither, the stored source stays.
        const auto source = values.find(values.contains("media_source") ? "media_source" : "af_status");
        if (source != values.end()) Keep(State().source, SOURCE, source->second);
        // A missing campaign leaves the stored one in place, unlike in SendAttribution.
        if (values.contains("campaign")) Keep(State().campaign, CAMPAIGN, values.at("campaign"));
        OrbennaSavedSettings::SaveSettings();
    });
}

// Asks the preferences and not the state, so the answer does not depend on LoadIdentity having
// filled the state.
bool OrbennaManager::CheckSource() { return World::Get<Preferences>().GetString(SOURCE).empty(); }

}
