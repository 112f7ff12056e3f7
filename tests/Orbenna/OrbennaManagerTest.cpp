/*
 * Covers the life of the SDK manager: start-up, consent, stored settings, sessions, pings and the
 * records it sends. A test starts the SDK, moves time by whole frames and then reads back what was
 * recorded, logged or stored. Restart simulates a new launch that keeps the stored data, which the
 * tests on backup and play time rely on. Several expectations compare complete strings, so field
 * order and escaping are part of what is checked.
 */
#include "Engine/Core/Application.h"
#include "Orbenna/OrbennaRemoteConfig.h"
#include "Platform/Desktop/DesktopBridge.h"
#include "Support/SdkTest.h"

using namespace Engine;
using namespace OrbennaSpace;

namespace {

using OrbennaManagerTest = Testing::SdkTest;

// The install time that a fresh start is expected to store and to send as init_ts.
constexpr int START_TIME = 1780315200;

// `count` is a number of copies, not bytes: "é" repeated 10000 times takes 20000 bytes in UTF-8.
std::string Repeat(std::string_view text, int count) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

TEST_F(OrbennaManagerTest, StartsWithinAFewFramesAsShippedAndKeepsItsSecrets) {
    // Turns an error logged from here on into a test failure, while warnings may pass.
    Log::Written().Add(this, [](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });
    Orbenna::Init();
    // A second Init must change nothing; app_start appears just once below.
    Orbenna::Init();
    // SendEvent before the start is finished drops its event. SendEventAfterInit holds it back
    // instead, and "kept" shows up once the start-up events have gone out.
    Orbenna::SendEvent("lost", "");
    OrbennaManager::SendEventAfterInit("kept", "");
    Step(3);

    ASSERT_TRUE(Orbenna::initialized());
    Step(3);
    EXPECT_THAT(EventNames(), ElementsAre("app_start", "app_store", "fcm_token", "ads_timing_config", "kept",
                                          "appharbr_disabled", "networks_info"));
    EXPECT_THAT(Contexts("app_start"), ElementsAre("05-02-2025; Load time: 50ms"));
    EXPECT_EQ(Stored().GetInt("orbenna_game_start_count"), 1);
    EXPECT_EQ(Stored().GetInt("orbenna_init_install_time"), START_TIME);
    EXPECT_EQ(CountLogged("[REMOTECONFIG] No server is set"), 1);
    EXPECT_EQ(CountLogged("Embedded GameConfig"), 0) << "the packaged copy is named after the game id and version";
    // Neither the log nor the written events may contain the token or the key.
    for (const std::string& secret : {OrbennaConfig::appToken(), OrbennaConfig::mediationSdkKey()}) {
        EXPECT_EQ(CountLogged(secret), 0);
        EXPECT_THAT(*_data.Read("events.jsonl"), Not(HasSubstr(secret)));
    }
}

TEST_F(OrbennaManagerTest, WaitsForConsentAndSurvivesAnUnreadableAdvertisingId) {
    struct ReluctantBridge final : Platform::Desktop::DesktopBridge {
        Json CallStatic(std::string_view className, std::string_view method, const Json::Array& arguments) override {
            // Swallows the consent request so that no answer comes by itself; the test then
            // delivers the callbacks by hand.
            return method == "ShowGoogleCMPPopup" ? Json() : DesktopBridge::CallStatic(className, method, arguments);
        }
        // Makes the lookup of static fields fail, which must not stop the start.
        Json GetStatic(std::string_view, std::string_view) override { throw std::runtime_error("no such field"); }
    };
    World::Provide<Platform::IAndroidBridge>(std::make_unique<ReluctantBridge>());
    Orbenna::Init();
    // "Shown" reports that the form is visible, not that it was answered, so the SDK goes on
    // waiting.
    SendMessage("[Orbenna]", "GooleCMPCallback", "Shown");
    EXPECT_FALSE(RunUntil(Orbenna::initialized, 15));

    SendMessage("[Orbenna]", "GooleCMPCallback", "Done");
    EXPECT_TRUE(RunUntil(Orbenna::initialized, 1));
    EXPECT_EQ(Orbenna::info.deviceIDFA(), "00000000-0000-0000-0000-000000000000");
}

TEST_F(OrbennaManagerTest, TheBackupOutlivesThePreferencesAndLegacyKeysMove) {
    // Values as left under legacy keys. The version and time move to new keys, and the old time
    // key is removed.
    Stored().SetString("orbenna_deviceId", "old-device");
    Stored().SetString("first_game_install_version", "0.9");
    Stored().SetInt("first_game_install_time", 1234);
    StartSdk();
    EXPECT_EQ(Stored().GetString("orbenna_init_app_version"), "0.9");
    EXPECT_EQ(Records("app_start").at(0)["init_ts"].AsInteger(), 1234);
    EXPECT_FALSE(Stored().HasKey("first_game_install_time"));

    OrbennaManager::SendConversionData({{"af_status", "Organic"}, {"campaign", "spring"}}, "text");
    Orbenna::LevelStart(7, "");
    // The settings file is compared as a whole, including empty fields and the form 0.0.
    EXPECT_EQ(_data.Read("OrbennaSettings.json"),
              R"({"deviceId":"old-device","source":"Organic","campaign":"spring","creative":"","tracker":"",)"
              R"("externalDeviceId":"","sourceAppId":"","offlineTime":0.0,"level":7,"stage":0,)"
              R"("trackingPopupShown":false,"registeredSKAD":false})");
    // With the preferences gone, the device id and the level can come back from the file alone.
    Stored().DeleteAll();
    Restart();
    StartSdk();
    EXPECT_EQ(Orbenna::info.deviceId(), "old-device");
    EXPECT_EQ(Stored().GetInt("orbenna_level"), 7);

    // Now the other way round: the file can't be read, and the id comes from the preferences,
    // which the previous start filled again.
    _data.Write("OrbennaSettings.json", "{broken");
    Restart();
    StartSdk();
    EXPECT_EQ(CountLogged("Error loading settings from JSON: "), 1);
    EXPECT_EQ(Orbenna::info.deviceId(), "old-device");
}

TEST_F(OrbennaManagerTest, OnlyAPauseOfTwoMinutesRenewsTheSession) {
    StartSdk();
    const std::string first = Orbenna::info.sessionId();
    // 119 seconds keep the session and the single app_start; 120 is already enough for a new one,
    // so the limit is inclusive.
    for (const auto& [seconds, starts] : {std::pair{119, 1}, {120, 2}}) {
        World::Get<Application>().SetPaused(true);
        // The whole pause passes as a single frame.
        Step(1, seconds);
        World::Get<Application>().SetPaused(false);
        EXPECT_THAT(Contexts("app_start"), SizeIs(starts));
        EXPECT_EQ(Orbenna::info.sessionId() == first, starts == 1);
    }
}

TEST_F(OrbennaManagerTest, PingsEveryTwentySecondsAndWhenALevelStartsOrEnds) {
    const auto runAtFourFps = [this](int seconds) { Step(seconds * 4, 0.25); };
    Orbenna::Init();
    Step(3, 0.25);
    runAtFourFps(22);
    // The ping for a level start still carries the old level 0, so it has to go out before the new
    // level is set.
    Orbenna::LevelStart(3, "");
    runAtFourFps(2);
    Orbenna::LevelFail(3, "");
    runAtFourFps(1);

    std::vector<std::string> pings;
    for (const Json& entry : Calls("SendEvent"))
        if (entry["event"].AsText() == "ping")
            pings.push_back(fmt::format("{} {}", entry["record"]["level"].AsInteger(), entry["fps"].AsText()));
    // Samples are taken once a second and emptied by a ping: 19 in the first and 3 in the second
    // account for the 22 seconds before the level starts.
    EXPECT_THAT(pings, ElementsAre("0 [4" + Repeat(",4", 18) + "]", "0 [4,4,4]", "3 [4]"));

    runAtFourFps(3);
    Restart();
    // 22 + 2 + 1 + 3 = 28 seconds; the three start-up frames add 0.75, too little for another one.
    EXPECT_EQ(Stored().GetInt("orbenna_play_time"), 28);
}

TEST_F(OrbennaManagerTest, TheRecordHasItsFieldsInOrder) {
    StartSdk();
    Orbenna::StageStart(2, 5, "");
    OrbennaManager::SendAdEvent("paid", "here", "net", "slot", 0.0023, "why", false);
    OrbennaManager::SendAdEvent("unknown", "", "", "", -1, "", true);

    const OrbennaInfo info = Orbenna::info;
    // Placeholder {0} fills both app_ver and init_app_ver, which agree on a first install. The
    // stage is 5 from StageStart while the level stays 0.
    EXPECT_EQ(Records("paid").at(0).ToString(),
              fmt::format(R"({{"level":0,"stage":5,"context":"why","app_ver":"{0}","device":"{1}","device_id":"{2}",)"
                          R"("device_idfa":"{3}","device_os":"{4}","source":"","campaign":"","creative":"",)"
                          R"("tracker":"","external_device_id":"","source_app_id":"","placement":"here",)"
                          R"("ad_network":"net","network_placement_id":"slot","init_app_ver":"{0}","init_ts":{5},)"
                          R"("bundle_id":"com.example.tolvane","play_time":0,"revenue":0.0023,)"
                          R"("install_store":"desktop","batch_mode":false}})",
                          info.gameVersion(), info.deviceModel(), info.deviceId(), info.deviceIDFA(), info.deviceOS(),
                          START_TIME));
    // The revenue of -1 is sent as 0. The fallback of -5 tells a real zero from a missing field.
    EXPECT_EQ(Records("unknown").at(0)["revenue"].AsNumber(-5), 0);
}

TEST_F(OrbennaManagerTest, ContextsAreEscapedAndCutBetweenCharacters) {
    StartSdk();
    // One frame of seven seconds, which appears below as the load time "7".
    Step(1, 7);
    Orbenna::SoftIncome(5, 12, "a \"b\"");
    Orbenna::ProgressionCompleted("forest", "2", 3, 40);
    Orbenna::SendEventPromoClick("Other", "menu");
    Orbenna::LogGameLoadTime();
    // The load time is reported once per run, so this repeat adds no event.
    Orbenna::LogGameLoadTime();
    Orbenna::SendEvent("long", Repeat("é", 10000));
    // The limit counts characters: 10000 pass untouched despite their 20000 bytes, and one more is
    // cut off and replaced by a note.
    Orbenna::SendEvent("long", Repeat("é", 10001));

    EXPECT_THAT(Contexts("soft_income"), ElementsAre(R"({"amount":5,"total":12,"place":"a \"b\""})"));
    EXPECT_THAT(Contexts("progression_completed"),
                ElementsAre(R"({"world":"forest","stage":"2","seq":3,"duration":40})"));
    EXPECT_THAT(Contexts("promo_click"), ElementsAre(R"({"promo_target_app_name":"Other"})"));
    EXPECT_THAT(Contexts("game_start"), ElementsAre(R"({"load_time": "7","session_nr": "1"})"));
    EXPECT_THAT(Contexts("long"),
                ElementsAre(Repeat("é", 10000), Repeat("é", 10000) + " [Max context length 10000 chars reached]"));
}

TEST_F(OrbennaManagerTest, RemoteSwitchesDropCustomEventsOrAll) {
    StoreDocument(R"({"debug": true, "internals": {"events_disable_custom": true}})");
    StartSdk();
    Orbenna::SendEvent("level_custom", "");
    Orbenna::LevelStart(1, "");
    // The first switch drops events sent through SendEvent and lets built-in ones such as
    // level_start pass; this one stops level_fail too.
    OrbennaRemoteConfig::Get().gameInternalSettings.events_disable_all = true;
    Orbenna::LevelFail(1, "");
    EXPECT_THAT(EventNames("level_"), ElementsAre("level_start"));
    EXPECT_EQ(CountLogged("[Orbenna] Event: level_"), 1);
}

TEST_F(OrbennaManagerTest, ExceptionsAreReportedInBatchesWithoutRepeats) {
    StartSdk();
    Log::Write(LogLevel::Exception, "twice");
    Log::Write(LogLevel::Exception, "twice");
    Log::Error("not an exception");
    // Message and trace share 9000 characters: the message takes 100, which leaves 8900 for the
    // trace.
    Orbenna::LogException(Repeat("m", 100), Repeat("ß", 20000));
    Step(1, 5.1);
    // Elapsed time alone doesn't send the batch; it leaves when the next exception arrives.
    EXPECT_THAT(Contexts("unity_exception"), IsEmpty());

    // This message is longer than the limit by itself, so it is cut to 9000 and its trace is
    // dropped completely.
    Orbenna::LogException(Repeat("m", 9500), "trace");
    Orbenna::LogException("waits for the next batch", "");
    const auto report = [](const std::string& message, const std::string& trace) {
        return fmt::format(R"({{"scene":"","exception":"{}","stackTrace":"{}"}})", message, trace);
    };
    EXPECT_THAT(
        Contexts("unity_exception"),
        ElementsAre(report("twice", ""), report(Repeat("m", 100), Repeat("ß", 8900)), report(Repeat("m", 9000), "")));
    TakeExceptions();
}

}
