/*
 * Exposes the game to a monkey player, a full disk and absurd saves or remote settings, and then
 * checks that it can still be played. The fixture hands the session to the monkey or to a steady
 * player, whose next launch is the proof of life. The parameterized part fills templates with one
 * set of extreme values per case, writes or serves them, and records when events are sent to show
 * that nothing repeats in every frame. Saves, served documents and options have to be in place
 * before Boot or BootOnline.
 */
#include <csignal>
#include <map>
#include <sys/resource.h>

#include "Engine/UI/Button.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/LevelAds.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/OfferLoaders.h"
#include "GameCore/Tire/Properties/TireProperties.h"
#include "GameCore/Tire/Tire.h"
#include "Orbenna/SdkText.h"
#include "Platform/Desktop/Journal.h"
#include "Support/LiveOpsServer.h"
#include "Support/PlayTest.h"
#include "Support/Pointer.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tolvane2::Playtest;
using Tolvane2::Core::RateUsPopUpLoader;
using Tolvane2::Core::AnalyticsAndAdvertisement::LevelAds;

/// The game under a careless hand, on a failing disk and with data that nobody should have written.
class EnduranceTest : public PlayTest {
protected:
    EnduranceTest() { _play.fps = 20; }

    void LetTheMonkeyLoose(double seconds) {
        _session->HandOverTo(PlayerKind::Monkey);
        // The condition never holds, so the player has the whole time. Running out of it is the
        // expected end, and the result says nothing.
        std::ignore = PlayUntil([] { return false; }, seconds);
    }
    /// A steady player gets the tire off the ramp once more. It is hurried along, or it would buy free upgrades for
    /// ever.
    [[nodiscard]] bool CanBePlayedOn() {
        const int launches = Report().launches;
        _session->HandOverTo(PlayerKind::Steady);
        // Up to 180 turns of at most one second, each followed by a tap on Launch where that
        // button can be reached. Only a launch beyond the count above is a success, so a game
        // stuck on some screen is given up after three minutes.
        for (int seconds = 0; seconds < 180; ++seconds) {
            if (PlayUntil([&] { return Report().launches > launches; }, 1)) return true;
            for (const Ref<Button>& button : GameView::ReachableButtons())
                if (button && button->Name() == "Launch") TapAt(CenterOf(*button));
        }
        return false;
    }
};

TEST_F(EnduranceTest, TenMinutesOfTheMonkeyBreakNothingAsShipped) {
    Boot();
    LetTheMonkeyLoose(600);
    EXPECT_GT(Report().launches, 3);
    EXPECT_TRUE(CanBePlayedOn());
}

TEST_F(EnduranceTest, TenMinutesOfTheMonkeyBreakNothingWithEverythingSwitchedOn) {
    const LiveOpsServer server;
    _options.configFile = server.ConfigFile();
    BootOnline();
    LetTheMonkeyLoose(600);
    EXPECT_GT(Report().launches, 3);
    EXPECT_TRUE(CanBePlayedOn());
}

/// While it lives, every write of this process fails after a file's first bytes.
class FullDisk {
public:
    // Going over the file size limit raises SIGXFSZ, which ends the process by default. Once the
    // signal is ignored, the write fails with an error instead, and that is what the game has to
    // cope with.
    FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_limit);
        // Only the soft limit drops. An unprivileged process cannot raise a lowered hard limit, so
        // the destructor could not undo that.
        const rlimit full{.rlim_cur = 8, .rlim_max = _limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit goes up before the handler returns, or a write in between could still end the
        // process.
        setrlimit(RLIMIT_FSIZE, &_limit);
        std::signal(SIGXFSZ, _handler);
    }
    // A copy would lift the limit at its own end, while the first object still counts on it.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*_handler)(int);
    rlimit _limit{};
};

TEST_F(EnduranceTest, OnAFullDiskTheGameGoesOnAndTheFilesStayWholeUntilThereIsRoomAgain) {
    SaveVeteran(7);
    const auto tire = _data.Read("TireData.json");
    const auto resources = _data.Read("Resources.json");
    {
        const FullDisk disk;
        Boot();
        Launch();
        ReachCheckpoint();
        ASSERT_TRUE(CanBePlayedOn());
    }
    // At 20 frames a second, a try in every frame would log 30 lines within 1.5 s.
    EXPECT_LT(CountLogged("Preferences: Not saved"), 30) << "not tried again in every frame";
    EXPECT_EQ(_data.Read("TireData.json"), tire);
    EXPECT_EQ(_data.Read("Resources.json"), resources);
    EXPECT_EQ(_data.Read("RoadData.json"), std::nullopt);

    // CanBePlayedOn returned at a launch, so the tire is already on its way to the second
    // checkpoint.
    ReachCheckpoint();
    EXPECT_EQ(Saved("Resources")["resources"]["Values"].Items().at(0).AsInteger(), Coins());
    // One checkpoint was passed on the full disk and one since. The 2 shows that the step which
    // could not be saved was kept in memory.
    EXPECT_EQ(Saved("RoadData")["StartChunkGroupIndex"].AsInteger(), 2);
}

// In the texts below, $N stands for a whole number, $X for any number and $W for what something waits for: a time, a
// level or a count. Waits vary by themselves, since a long one hides all that comes after it.
struct Absurdity {
    const char* name;
    // The values are text because they are pasted into JSON. This one must look just as
    // std::to_string prints an int, since both absurd tests compare it with a number read back
    // from the game.
    const char* whole;
    const char* number;
    const char* wait;

    std::string Fill(std::string text) const {
        for (const auto& [mark, value] : {std::pair{"$N", whole}, {"$X", number}, {"$W", wait}})
            OrbennaSpace::SdkText::ReplaceAll(text, mark, value);
        return text;
    }
    // GoogleTest finds this by its argument type, and PrintToStringParamName makes the case's name
    // of it, so names must be unique and hold only letters, digits and underscores.
    friend void PrintTo(const Absurdity& absurdity, std::ostream* stream) { *stream << absurdity.name; }
};

// The whole numbers reach both ends of a 32-bit int, and 3e38 is just short of the largest float,
// about 3.4e38. The last two rows differ only in the wait, 0 against the highest: one shows what
// follows a wait, the other a wait that hardly ends.
constexpr Absurdity ABSURDITIES[] = {
    {"Lowest", "-2147483648", "-3e38", "-2147483648"},
    {"Negative", "-1", "-1", "-1"},
    {"Zero", "0", "0", "0"},
    {"Tiny", "1", "1e-38", "1"},
    {"HighestAtOnce", "2147483647", "3e38", "0"},
    {"HighestAndNever", "2147483647", "3e38", "2147483647"},
};

// Each key is a file name without its .json. In Resources the fourth key repeats an earlier one
// when $N is 0 or 1, so duplicates are met as well.
constexpr std::pair<const char*, const char*> SAVE_FILES[] = {
    {"TireData", R"({"LifeLevel": $N, "MassLevel": $N, "MoneyLevel": $N, "AdditionalLifeLevels": $N,
        "LaunchesCount": $N, "MaxNormalizedChunkProgress": $X, "FullDeathsCount": $N})"},
    {"RoadData", R"({"StartChunkGroupIndex": $N, "PickedShieldsChunkIndex": [$N, $N],
        "DestroyedCreaturesIndexes": [{"ChunkIndex": $N, "ItemIndex": 0}, {"ChunkIndex": 1, "ItemIndex": $N}]})"},
    {"Resources", R"({"resources": {"Keys": [0, 1, 2, $N], "Values": [$N, $N, $N, $N]}})"},
    {"Levels", R"({"LevelIndex": $N})"},
    {"AdsData", R"({"CurrentLevelIndex": $N, "StartLevelInvoked": true})"},
    {"Settings", R"({"SoundVolume": $X, "MusicVolume": $X})"},
    {"AdaptivePerformance", R"({"AutoQualitySettings": false, "QualitySettings": $N})"},
    {"OrbennaSettings", R"({"deviceId": "<size=$X>", "offlineTime": $X, "level": $N, "stage": $N})"},
    {"Preferences", R"({"orbenna_game_start_count": $N, "orbenna_init_install_time": $N, "orbenna_play_time": $N,
        "first_game_install_time": $N, "firstInstallation": $N, "WATCHED_REWARDED_AD_COUNTER": $N,
        "WATCHED_INTERSTITIAL_AD_COUNTER": $N, "GDPRConsent": $N, "RatePopupShown": $N, "input_type": $N})"},
    {"CrossPromoSaveData", R"({"attributions": [{"packageName": "$N", "clicked": true}, {"rewardReceived": true}]})"},
    {"DiscordSaveData", R"({"clicked": false, "rewardReceived": true})"},
};

constexpr std::pair<const char*, const char*> REMOTE_TEXTS[] = {
    {"TireLifeData", R"({"_basePrice": $N, "_addToPricePerLevel": $N, "_initialLifeTime": $X, "_decoyLifeTime": $X,
        "_addToLifePerLevel": $X})"},
    {"TireMassData", R"({"_basePrice": $N, "_addToPricePerLevel": $N, "_damageLifeMultiplier": $X,
        "_obstacleSlowMultiplier": $X, "_decreasePerLevel": $W})"},
    {"TireIncomeData", R"({"_basePrice": $N, "_addToPricePerLevel": $N, "_distanceToMoneyDivision": $X,
        "_airDistanceToMoneyDivision": $X, "_driftingToMoneyDivision": $X, "_highSpeedToMoneyDivision": $X,
        "_finishedToMoneyDivision": $X, "_startMoneyMultiplier": $X, "_addToMoneyMultiplierPerLevel": $X})"},
    {"AdsData",
     R"({"_delayBeforePlayLevelLoadedAd": $W, "_delayBeforeShowBanner": $W, "_canShowAfterLaunchesCount": $W})"},
    {"RateUsData", R"({"_showAfterLaunches": $W, "_delayBeforeShowInSeconds": $W})"},
    {"AppOpenAdsData", R"({"enabled": true, "adUnitId": "test-app-open", "onPauseEnabled": true, "onPauseDelay": $N})"},
    {"CrossPromoData",
     R"({"enabled": true, "showCloseButtonAfterTime": $W, "showAfterLevel": $W, "delayBetweenShows": $X,
        "showAfterGameStart": true, "delayAfterStart": $W, "delayBeforeShow": $W, "controlByLevel": true,
        "showLevelStep": $N, "reward": $N, "windowedEnabled": true, "showWindowedAfterLevel": $W})"},
    {"CrossPromoAdsData", R"({"bannerRefreshRate": $N, "playableInterval": $N})"},
    {"DiscordData", R"({"enabled": true, "showCloseButtonAfterTime": $W, "showAfterLevel": $W, "delayBetweenShows": $X,
        "delayAfterStart": $W, "delayBeforeShow": $W, "discordUrl": "https://community.example/$N", "reward": $N})"},
};

// The banner unit gets no fill, so that the house banner stands in for it and rotates. The country tier matches the
// server's country and the campaign keyword the attribution's campaign.
constexpr const char* REMOTE_DOCUMENT = R"({
    "game_config": {"ShowBannerAfterLevel": $W, "ShowInterstitialAfterLevel": $W, "InvisibleIncomePerLevel": $N},
    "game_settings": {"adjust_id": "example-app", "adjust_level_end": $N, "adjust_level_end_tokens": ["$N:a", "$X:b"],
                      "firebase_level_end": $N},
    "internals": {"offline_time_enabled": true},
    "ad_config": {"after_start": $W, "after_first_start": $W, "between_interstitial": $N, "after_rewarded": $N,
                  "between_interstitial_array": [$N],
                  "additional_time_settings": {
                      "countries": [{"id": "absurd", "countries": ["de"], "after_start": $W, "after_rewarded": $N}],
                      "campaigns": [{"TimeData": {"summer": [{"between_interstitial": $N, "after_first_start": $W}]}}]}},
    "ad_internals": {"banner_id": "unfilled-banner", "rewarded_id": "test-rewarded",
                     "appharbr_inter_ad_time_limit": $N}})";

class AbsurdDataTest : public EnduranceTest, public testing::WithParamInterface<Absurdity> {
protected:
    AbsurdDataTest() { _options.configFile = _server.ConfigFile(); }

    void WriteSaves() const {
        for (const auto& [name, text] : SAVE_FILES) _data.Write(std::string(name) + ".json", GetParam().Fill(text));
    }
    void ServeRemoteDocument() {
        Json texts;
        // Each of these goes in as a string that holds JSON, not as a nested object. Templates are
        // filled before they are parsed, because a bare $N is not valid JSON.
        for (const auto& [key, text] : REMOTE_TEXTS) texts.Set(key, GetParam().Fill(text));
        Json document = Json::Parse(GetParam().Fill(REMOTE_DOCUMENT));
        document.Merge(Json::Members{{"game_config", texts}});
        _server.Serve("/document.json", {.body = document.ToString()});
    }
    void PlayAWhile() {
        // Subscribed before any play, so that its events are counted; those sent during the boot
        // are already past.
        NoteWhenEventsAreSent();
        ASSERT_TRUE(CanBePlayedOn());
        const int deaths = Report().deaths;
        // With some of the life times the tire may not die at all, so a death is waited for but
        // not required.
        std::ignore = PlayUntil([&] { return Report().deaths > deaths; }, 12);
        LetTheMonkeyLoose(15);
        EXPECT_TRUE(CanBePlayedOn());
        ExpectNothingInEveryFrame();
    }
    void NoteWhenEventsAreSent() {
        World::Get<Platform::Desktop::Journal>().Written.Add(this, [this](const Json& entry) {
            if (entry["call"].AsText() == "SendEvent")
                _sentAt[std::string(entry["event"].AsText())].push_back(Time::RealTime());
        });
    }
    /// A second is the shortest period that data may set, so no event comes more than twice in any second. Whatever
    /// repeated in every frame would also push the first lines out of the size-capped event log.
    void ExpectNothingInEveryFrame() const {
        for (const auto& [event, times] : _sentAt)
            for (auto first = times.begin(); first != times.end(); ++first) {
                // A little less than a second, since the frames' times add up with rounding errors.
                const auto end = std::upper_bound(first, times.end(), *first + 0.99);
                // Counts the sends in the 0.99 s from `first` on, itself included. Sends at 0, 0.4
                // and 1.0 give at most 2 and pass; sends at 0, 0.05 and 0.1 give 3 and fail.
                ASSERT_LE(end - first, 2) << event << " at " << *first << " s";
            }
        EXPECT_FALSE(_data.Read("events.old.jsonl"));
    }

    /// The game's own waits of the remote texts as they are in force: none comes in every frame or lasts for ever.
    static void ExpectTheGamesWaitsBounded() {
        // Read back from the components' own fields, so these are the waits after the remote texts
        // were applied.
        const Json levelAds = Json::Parse(ToJson(*FindComponent<LevelAds>()));
        const Json rateUs = Json::Parse(ToJson(*FindComponent<RateUsPopUpLoader>()));
        const std::tuple<const Json&, const char*, double, double> waits[] = {
            {levelAds, "_delayBeforePlayLevelLoadedAd", 0, 3600},
            {levelAds, "_delayBeforeShowBanner", 1, 3600},  // also the pace of its tries
            {rateUs, "_delayBeforeShowInSeconds", 0, 30},
        };
        for (const auto& [record, field, lowest, highest] : waits) {
            const double seconds = record[field].AsNumber();
            // Written as what must hold, so that a NaN, which fails both comparisons, fails the
            // check too.
            EXPECT_TRUE(seconds >= lowest && seconds <= highest) << field << " is " << seconds;
        }
    }

    LiveOpsServer _server;
    // Times are appended as the events are sent, so each list ascends, as upper_bound needs.
    std::map<std::string, std::vector<double>> _sentAt;  // real time
};

TEST_P(AbsurdDataTest, InTheSaveFiles) {
    WriteSaves();
    BootOnline();
    // Shows that the record was taken over with its absurd level. Had the boot thrown it away, the
    // rest could pass on ordinary data.
    ASSERT_EQ(std::to_string(Tire().MassProperty()->Level()), GetParam().whole);
    PlayAWhile();
}

TEST_P(AbsurdDataTest, InTheRemoteDocument) {
    SaveVeteran(100, 1);
    ServeRemoteDocument();
    BootOnline();
    ASSERT_EQ(std::to_string(Tire().IncomeProperty()->IncomeData()->BasePrice()), GetParam().whole);
    ExpectTheGamesWaitsBounded();
    PlayAWhile();
}

INSTANTIATE_TEST_SUITE_P(, AbsurdDataTest, testing::ValuesIn(ABSURDITIES), testing::PrintToStringParamName());

}
}
