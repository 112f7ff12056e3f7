/*
 * Starts the SDK and then keeps its session, ping and play time going. Init counts the start,
 * creates the component and loads the identity; a routine then passes through the start-up waits
 * one by one until FinishStartUp opens the session and starts the ping. The static methods and the
 * routines share one OrbennaState: native messages write their status there, and the routines poll
 * it. While the component is enabled, it also listens to the log and to pauses.
 */
#include "Orbenna/OrbennaManager.h"

#include <fmt/ranges.h>

#include "Engine/Core/Application.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Engine.h"
#include "Orbenna/Ads/OrbennaAds.h"
#include "Orbenna/OrbennaAdjust.h"
#include "Orbenna/OrbennaConfig.h"
#include "Orbenna/OrbennaDebug.h"
#include "Orbenna/OrbennaKeys.h"
#include "Orbenna/OrbennaLocalization.h"
#include "Orbenna/OrbennaOfflineManager.h"
#include "Orbenna/OrbennaPlatformManager.h"
#include "Orbenna/OrbennaRemoteConfig.h"
#include "Orbenna/OrbennaSavedSettings.h"
#include "Orbenna/OrbennaServerManager.h"
#include "Platform/Device.h"

namespace OrbennaSpace {

using namespace Engine;
using namespace OrbennaKeys;

namespace {

// The test is "greater than", so a pause of 119 seconds continues the session and one of 120
// starts a new one.
constexpr int LONGEST_PAUSE_IN_SESSION = 119;  // seconds
constexpr int TICKS_PER_PING = 20;
constexpr float REMOTE_CONFIG_POLL_SECONDS = 0.1f;
constexpr std::string_view EMPTY_GUID = "00000000-0000-0000-0000-000000000000";

// A legacy value overwrites what the new key holds. Deleting the old keys afterwards makes this a
// single move, so later starts leave the new keys alone.
void MigrateLegacyKeys(Preferences& preferences) {
    if (preferences.HasKey(LEGACY_INSTALL_VERSION))
        preferences.SetString(FirstGameInstallVersionKey, preferences.GetString(LEGACY_INSTALL_VERSION));
    if (preferences.HasKey(LEGACY_INSTALL_TIME))
        preferences.SetInt(FirstGameInstallTimeKey, preferences.GetInt(LEGACY_INSTALL_TIME));
    preferences.DeleteKey(LEGACY_INSTALL_VERSION);
    preferences.DeleteKey(LEGACY_INSTALL_TIME);
}

void CountThisStart(OrbennaState& state) {
    auto& preferences = World::Get<Preferences>();
    state.gameStartCount = SaturatingAdd(preferences.GetInt(ORBENNA_GAME_START_COUNT), 1);
    preferences.SetInt(ORBENNA_GAME_START_COUNT, state.gameStartCount);
    // Comes before the check below, so that an install time taken from a legacy key is kept and
    // only an install without one gets the current time.
    MigrateLegacyKeys(preferences);
    if (!preferences.HasKey(FirstGameInstallTimeKey))
        preferences.SetInt(FirstGameInstallTimeKey, OrbennaManager::UnixTime());
    preferences.Save();

    state.firstGameInstallAppVersion = preferences.GetString(FirstGameInstallVersionKey);
    state.firstGameInstallTime = preferences.GetInt(FirstGameInstallTimeKey);
    state.playTime = preferences.GetInt(PLAY_TIME);
}

void LoadIdentity(OrbennaState& state) {
    const auto& device = World::Get<Platform::IDevice>();
    auto& preferences = World::Get<Preferences>();
    OrbennaSavedSettings::LoadSettings();
    // An id that is already stored wins over the device's own, so the install keeps its id even if
    // the device later reports another.
    if (preferences.GetString(DEVICE_ID).empty()) {
        preferences.SetString(DEVICE_ID, device.UniqueIdentifier());
        OrbennaSavedSettings::SaveSettings();
    }

    const auto saved = OrbennaSavedSettings::FromPreferences();
    state.deviceId = saved.deviceId;
    state.source = saved.source;
    state.campaign = saved.campaign;
    state.creative = saved.creative;
    state.tracker = saved.tracker;
    state.externalDeviceId = saved.externalDeviceId;
    state.sourceAppId = saved.sourceAppId;
    state.appVersion = World::Get<Application>().Version();
    state.device = device.Model();
    state.deviceOS = device.OperatingSystem();
}

// A check that throws counts as finished. Otherwise the exception would leave the loop in
// DetermineAdvertisingId and start-up would not go on.
bool IsAdvertisingIdPending() {
    try {
        return OrbennaPlatformManager::CheckIdfa();
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
        return false;
    }
}

Routine DetermineAdvertisingId() {
    OrbennaPlatformManager::determineAdvertisingInfo();
    // Waits a frame before the first check, so the request above is not judged in the same frame
    // in which it was made.
    do {
        co_await NextFrame();
    } while (IsAdvertisingIdPending());

    try {
        OrbennaManager::State().deviceIDFA = OrbennaPlatformManager::IDFA();
    } catch (const std::exception& error) {
        // A failed lookup must not stop start-up, so the field gets a placeholder. The error is
        // logged as Info, which OrbennaDebug does not report.
        OrbennaManager::State().deviceIDFA = EMPTY_GUID;
        Log::Info("{}", error.what());
    }
}

void TakeRemoteValues(OrbennaState& state, const OrbennaRemoteConfig& remote) {
    // A version from the remote configuration replaces the application's own; an empty one leaves
    // it as LoadIdentity set it.
    if (!remote.version.empty()) state.appVersion = remote.version;
    state.firstGameInstallAppVersion = state.appVersion;
    auto& preferences = World::Get<Preferences>();
    // Written only if absent, so later versions do not replace the stored one.
    if (!preferences.HasKey(FirstGameInstallVersionKey))
        preferences.SetString(FirstGameInstallVersionKey, state.appVersion);
    preferences.Save();

    state.country = remote.country;
    state.countryCode = remote.countryCode;
    state.liveVersion = remote.gameSettings.live_version;
    state.SkelvarnSchema = remote.gameSettings.skelvarn_schema;
    state.SkelvarnHost = remote.gameSettings.skelvarn_host;
    state.SkelvarnPort = remote.gameSettings.skelvarn_port;
    state.SkelvarnKey = remote.gameSettings.skelvarn_key;
}

// Runs at start-up and again after a long pause, so the platform's Init has to accept several
// calls in one run. The session id is read after it and replaces the previous one.
void BeginSession() {
    OrbennaPlatformManager::Init(OrbennaConfig::appToken(), OrbennaConfig::gameId());
    OrbennaManager::State().sessionId = OrbennaPlatformManager::GetSessionId();
}

// The preferences write each change to the disk when its frame ends, which is too much for a count of seconds.
void SavePlayTime() {
    auto& preferences = World::Get<Preferences>();
    preferences.SetInt(PLAY_TIME, OrbennaManager::State().playTime);
    preferences.Save();
}

void SendPing(bool isInLevel, const std::vector<int>& samples) {
    const auto& preferences = World::Get<Preferences>();
    // Outside a level the ping carries 0 for both, not the saved numbers that other events would
    // get. The samples travel as text, such as "[60,59,60]".
    const int level = isInLevel ? preferences.GetInt(LEVEL) : 0;
    const int stage = isInLevel ? preferences.GetInt(STAGE) : 0;
    OrbennaManager::SendFPSEvent("ping", level, stage, fmt::format("[{}]", fmt::join(samples, ",")));
}

Routine WhenInitialized(Action action) {
    co_await Until(OrbennaManager::initialized);
    try {
        action();
    } catch (const std::exception&) {
        // Whoever asked has long moved on, and a report of this failure would fail the same way.
    }
}

}

OrbennaState& OrbennaManager::State() { return World::Get<OrbennaState>(); }

void OrbennaManager::Init() {
    OrbennaState& state = State();
    if (std::exchange(state.initStarted, true)) return;
    CountThisStart(state);

    SceneObject& object = CreateObject("[Orbenna]");
    KeepAcrossScenes(object);
    state.instance = object.AddComponent<OrbennaManager>();

    LoadIdentity(state);
    OrbennaPlatformManager::firebaseNotifications();
    state.installStore = OrbennaPlatformManager::getInstallStore();
    // The clock is read here, before the waits, so the load time in "app_start" includes the time
    // the user spends on the popups.
    state.instance->StartRoutine(state.instance->InitRoutine(Time::RealTime()));
}

Routine OrbennaManager::InitRoutine(double startedAt) {
    OrbennaPlatformManager::ShowGoogleCMPPopup();
    // OnMessage stores the status that the native side sends. Any other status than "Done" keeps
    // start-up waiting here.
    co_await Until([] { return State().googleCMPPopupStatus == "Done"; });
    co_await DetermineAdvertisingId();
    SetCrashReportKey("app_init", "");

    OrbennaRemoteConfig& remote = OrbennaRemoteConfig::Get();
    // Runs beside this routine, which watches only the flag. Start-up can thus go on as soon as
    // the configuration counts as initialized, even if its routine has more to do.
    StartRoutine(remote.RemoteConfigRoutine());
    while (!remote.initialized) co_await RealSeconds(REMOTE_CONFIG_POLL_SECONDS);
    FinishStartUp(startedAt);
}

void OrbennaManager::FinishStartUp(double startedAt) {
    OrbennaState& state = State();
    const OrbennaRemoteConfig& remote = OrbennaRemoteConfig::Get();
    SetCrashReportKey("remote_config_init", "");
    TakeRemoteValues(state, remote);
    BeginSession();

    // An empty id in the remote configuration leaves the service off; the same holds for Facebook
    // below.
    if (!remote.gameSettings.adjust_id.empty()) OrbennaAdjust::Init();
    SetCrashReportKey("adjust_init", "");
    if (!remote.gameSettings.facebook_id.empty()) OrbennaPlatformManager::initializeFB();
    OrbennaAds::Init();
    // Has to come before the events below, since earlier ones are dropped. It also releases the
    // actions waiting in WhenInitialized, which can rely on the session id and the remote values
    // being set.
    state.initialized = true;

    // Truncated, not rounded: 2.3456 seconds give 2345.
    const int milliseconds = TruncateToInt((Time::RealTime() - startedAt) * 1000);
    SetCrashReportKey("app_start", "");
    SendEvent("app_start", fmt::format("{}; Load time: {}ms", orbennaVersion, milliseconds));
    SendEvent("app_store", state.installStore);
    SendEvent("fcm_token", OrbennaPlatformManager::getFcmTokeForOrbennaAnalytic());

    StartRoutine(PingRoutine());
    if (remote.gameInternalSettings.offline_time_enabled) {
        auto& offline = World::Get<OrbennaOfflineManager>();
        offline.WaitForSecounds = offlineWaitForSeconds;
        offline.StartTracking();
    }
    SendEventAfterInit("ads_timing_config", remote.statusOfAdsTimeConfig);
}

// Takes one frame rate sample a second. A ping leaves at every 20th tick, or earlier when a tick
// finds that a level has started or ended. It then describes the state before the change, so
// samples from inside and outside a level do not mix.
Routine OrbennaManager::PingRoutine() {
    OrbennaState& state = State();
    double previousTick = Time::RealTime();
    bool wasInLevel = state._level_started;
    int ticksSincePing = 0;
    std::vector<int> samples;
    samples.reserve(TICKS_PER_PING);
    // Drops the frames counted during start-up, which would inflate the first sample.
    framesCountFPS = 0;

    while (true) {
        co_await RealSeconds(1);
        state.playTime = SaturatingAdd(state.playTime, 1);
        // Divides by the time that really passed, because the wait can overrun: 61 frames in 1.02
        // seconds give 59.8, stored as 59.
        const double seconds = Time::RealTime() - std::exchange(previousTick, Time::RealTime());
        const int sample = TruncateToInt(static_cast<float>(std::exchange(framesCountFPS, 0) / seconds));

        const bool hasFlipped = state._level_started != wasInLevel;
        if (++ticksSincePing >= TICKS_PER_PING || hasFlipped) {
            // Passes the old level state, to which the collected samples belong.
            SendPing(wasInLevel, samples);
            samples.clear();
            ticksSincePing = 0;
            SavePlayTime();
        }
        // The sample joins after the ping has left, so without a flip the first ping carries 19
        // samples and the next one 20. At a flip it is dropped, as its second may lie partly in
        // each state.
        if (!hasFlipped) samples.push_back(sample);
        wasInLevel = state._level_started;
    }
}

Routine OrbennaManager::GetFcmTokenFromIosCoroutine() {
    co_await Until([] { return !State().FCMTokenFromIos.empty(); });
    SendEvent("fcm_token", State().FCMTokenFromIos);
}

// The routine belongs to the state object and not to the component, so callers need not wait until
// Init has created the component.
void OrbennaManager::AfterInit(Action action) { Engine::StartRoutine(State(), WhenInitialized(std::move(action))); }

bool OrbennaManager::OnMessage(std::string_view message, std::string_view argument) {
    // The names must match the native side's spelling exactly. An unknown name changes nothing and
    // returns false.
    if (message == "GooleCMPCallback")
        State().googleCMPPopupStatus = argument;
    else if (message == "TrackingPopupCallback")
        State().trackingPopupStatus = argument;
    else if (message == "GetFcmTokenFromIos")
        State().FCMTokenFromIos = argument;
    else
        return false;
    return true;
}

void OrbennaManager::OnEnable() {
    // The log hands over only a line, so these reports have an empty stack trace and repeats are
    // recognised by scene and message.
    Log::Written().Add(this, [](LogLevel level, std::string_view line) { OrbennaDebug::LogCallback(line, "", level); });
    World::Get<Application>().PauseChanged.Add(this, &OrbennaManager::OnPauseChanged);
}

void OrbennaManager::OnDisable() {
    // Both subscriptions are keyed by this component and call into it or its class, so each Add in
    // OnEnable needs its Remove here.
    Log::Written().Remove(this);
    World::Get<Application>().PauseChanged.Remove(this);
    World::Get<OrbennaOfflineManager>().CancelOfflineTask();
    SavePlayTime();
}

void OrbennaManager::OnPauseChanged(bool isPaused) {
    if (isPaused) {
        timePause = UnixTime();
        SavePlayTime();
    } else if (timePause > 0 && UnixTime() - timePause > LONGEST_PAUSE_IN_SESSION) {
        // Reached only if a pause was recorded before: timePause is 0 until then, so a resume
        // signal without a pause opens no new session.
        BeginSession();
        SendEvent("app_start", "");
    }
}

bool OrbennaManager::IsDebuggable() { return OrbennaRemoteConfig::Get().debug; }

int OrbennaManager::GetServerTime() { return OrbennaServerManager::GetServerTime(); }

int OrbennaManager::UnixTime() {
    // Rounds to the nearest second, so a clock at 100.6 gives 101.
    return RoundToInt(std::chrono::duration<double>(Time::UtcNow().time_since_epoch()).count());
}

std::string OrbennaManager::GetLocalizedText(std::string_view key, Value val1, Value val2, Value val3, Value val4,
                                             Value val5) {
    return OrbennaLocalization::Get().GetLocalizedText(key, val1, val2, val3, val4, val5);
}

void OrbennaManager::OverrideLanguage(OrbennaLanguages language) {
    OrbennaLocalization::Get().OverrideLanguage(language);
}

}
