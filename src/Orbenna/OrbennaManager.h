#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Orbenna/OrbennaLanguages.h"
#include "Orbenna/RemoteGameConfig.h"

namespace OrbennaSpace {

class OrbennaManager;

/// What the SDK knows for the whole run. Times are Unix seconds.
struct OrbennaState final : Engine::Object {
    Engine::Ref<OrbennaManager> instance;
    bool initStarted = false;
    bool initialized = false;
    RemoteGameConfig remoteConfig;

    // The native side's last messages.
    std::string trackingPopupStatus;
    std::string googleCMPPopupStatus;
    std::string FCMTokenFromIos;

    std::string appVersion;
    std::string liveVersion;
    std::string sessionId;
    std::string device;
    std::string deviceId;
    std::string deviceIDFA;
    std::string deviceOS;
    std::string country;
    std::string countryCode;
    std::string installStore;

    // The install's attribution.
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;

    // How to reach the publisher's cloud service.
    std::string SkelvarnSchema;
    std::string SkelvarnHost;
    std::string SkelvarnPort;
    std::string SkelvarnKey;

    int firstGameInstallTime = 0;
    std::string firstGameInstallAppVersion;
    int gameStartCount = 0;
    int playTime = 0;  // active seconds over all sessions; stored with each ping, pause and quit
    bool isLoadTimeAlreadySent = false;
    bool _level_started = false;
};

/// The heart of the SDK: its start-up, its events and the ping. The component sits on "[Orbenna]", which outlives
/// scenes and hears the native side's messages. All waits are in real time.
///
/// Start-up goes one way: consent → advertising id → remote configuration → `initialized`. Events sent before that are
/// dropped, except through `SendEventAfterInit`.
///
/// The ping counts the play time every second in memory, and writes it to the preferences with each ping, pause and
/// quit: the preferences go to the disk at the end of any frame that changed them, too often for a count of seconds.
/// A run that is killed loses at most the seconds since the last ping.
class OrbennaManager final : public Engine::Component {
public:
    static constexpr std::string_view orbennaVersion = "05-02-2025";
    static constexpr float offlineWaitForSeconds = 10;

    /// Only the first call has an effect.
    static void Init();

    static OrbennaState& State();
    static bool initialized() { return State().initialized; }
    static RemoteGameConfig& remoteConfig() { return State().remoteConfig; }
    static bool IsDebuggable();
    static int GetServerTime();
    /// The device's clock, in Unix seconds.
    static int UnixTime();

    // Events without a level and stage of their own carry the last ones started.
    static void SendEvent(std::string_view eventName, std::string_view context);
    static void SendEvent(std::string_view eventName, int level, int stage, std::string_view context);
    static void SendEventAfterInit(std::string eventName, std::string context);
    static void SendFPSEvent(std::string_view eventName, int level, int stage, std::string_view fps);
    static void SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view context,
                            bool batchMode);
    static void SendAdEvent(std::string_view eventName, std::string_view placement, std::string_view networkName,
                            std::string_view networkPlacementID, double revenue, std::string_view context,
                            bool batchMode);
    static void SendEventPromoShow(std::string_view promoTargetAppName, std::string_view placement);
    static void SendEventPromoClick(std::string_view promoTargetAppName, std::string_view placement);

    static void LevelStart(int level, std::string_view context);
    static void LevelComplete(int level, std::string_view context);
    static void LevelFail(int level, std::string_view context);
    static void StageStart(int level, int stage, std::string_view context);
    static void StageComplete(int level, int stage, std::string_view context);
    static void StageFail(int level, int stage, std::string_view context);
    static void SoftIncome(int amount, int total, std::string_view place);
    static void SoftOutcome(int amount, int total, std::string_view place);
    static void HardIncome(int amount, int total, std::string_view place);
    static void HardOutcome(int amount, int total, std::string_view place);
    static void ProgressionStart(std::string_view world, std::string_view stage, int seq);
    static void ProgressionCompleted(std::string_view world, std::string_view stage, int seq, int duration);
    static void ProgressionFailed(std::string_view world, std::string_view stage, int seq);
    /// Sends "game_start", once a run.
    static void LogGameLoadTime();
    static void SetCrashReportKey(std::string_view key, std::string_view value);

    struct AttributionValues {
        std::string source;
        std::string campaign;
        std::string creative;
        std::string tracker;
        std::string externalDeviceId;
        std::string sourceAppId;
    };
    // Both wait for `initialized`, then keep the values for all later events and runs.
    static void SendAttribution(AttributionValues values);
    static void SendConversionData(std::map<std::string, std::string> values, std::string text);
    /// No source has been stored yet.
    static bool CheckSource();

    using Value = std::optional<std::string_view>;
    static std::string GetLocalizedText(std::string_view key, Value val1 = {}, Value val2 = {}, Value val3 = {},
                                        Value val4 = {}, Value val5 = {});
    static void OverrideLanguage(OrbennaLanguages language);

    /// Sends the push token once the native side has delivered one. For platforms that deliver it by message.
    static Engine::Routine GetFcmTokenFromIosCoroutine();

    bool OnMessage(std::string_view message, std::string_view argument) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { ++framesCountFPS; }
    void OnPauseChanged(bool isPaused);

    /// Calls `action` as soon as start-up has finished.
    static void AfterInit(Engine::Action action);

    Engine::Routine InitRoutine(double startedAt);
    void FinishStartUp(double startedAt);
    Engine::Routine PingRoutine();

    int framesCountFPS = 0;  // since the last ping tick
    int timePause = 0;       // Unix seconds of the last pause
};

}
