#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>

#include "Engine/Core/Files.h"
#include "Engine/Core/Screen.h"
#include "GameCore/UI/EndScreen/EndScreen.h"
#include "Support/EndToEndTest.h"
#include "Support/LiveOpsServer.h"
#include "Support/Pointer.h"

namespace Testing {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

constexpr glm::ivec2 WINDOW{270, 480};

constexpr Vector2 AD_CLOSE_BUTTON{245, 455};
constexpr Color INSTALL_GREEN{0.4f, 0.85f, 0.2f, 1};

/// A player past the tutorials, on the cheapest graphics, with no life beyond the basic.
void WriteSaves(const TemporaryFolder& folder) {
    folder.Write("data/TireData.json", R"({"LifeLevel":3,"MassLevel":3,"MoneyLevel":3,"AdditionalLifeLevels":-3,)"
                                       R"("LaunchesCount":1,"FullDeathsCount":2})");
    folder.Write("data/Resources.json", R"({"resources":{"Keys":[0],"Values":[1000]}})");
    folder.Write("data/AdaptivePerformance.json", R"({"AutoQualitySettings":false,"QualitySettings":0})");
}

/// Where the buttons are in the window, taken from a headless game so that the screens can be rearranged freely.
struct Places {
    Places() {
        const TemporaryFolder folder;
        WriteSaves(folder);
        Log::SetEchoLevel(LogLevel::Exception);
        Tolvane2::App::Game game({.dataFolder = folder.Path() / "data"});
        World::Get<Screen>().Resize(WINDOW.x, WINDOW.y);
        const auto settle = [&game] {
            for (int frame = 0; frame < 30; ++frame) game.RunFrame(0.1);
        };
        const auto find = [](std::string_view screen, std::string_view path) {
            return CenterOf(*FindObject(screen)->GetTransform().Find(path));
        };
        game.Start();
        settle();
        launch = find("TireSetup", "Launch");
        cards = {{"LifeLevel", find("TireSetup", "Cards/Life")},
                 {"MassLevel", find("TireSetup", "Cards/Mass")},
                 {"MoneyLevel", find("TireSetup", "Cards/Income")}};
        FindComponent<Tolvane2::UI::EndScreen>(true)->Show(1, "", false, {});
        settle();
        claim = find("EndScreen", "Content/Bottom/Claim");
        goOn = find("EndScreen", "Content/Bottom/Continue");
    }

    Vector2 launch;
    Vector2 claim;
    Vector2 goOn;
    std::vector<std::pair<std::string, Vector2>> cards;  // by the key of their level in the save file
};

/// The real program with its ads, watched through its files, its window and its sound.
class PublishedGameTest : public EndToEndTest {
protected:
    PublishedGameTest() {
        WriteSaves(_folder);
        // Wherever the end screen's arrow stops, it says x2: a second payment cannot pass for a higher multiplier.
        const std::string name = "UI/Screens/EndScreen.json";
        const std::string shipped = Files::Read(Tolvane2::App::Game::ProjectFolder() / "assets/Prefabs" / name).value();
        const std::regex multiplier(R"("_multiplierValue": \d+)");
        UsePrefab(name, std::regex_replace(shipped, multiplier, R"("_multiplierValue": 2)"));
    }
    void TearDown() override {
        if (!_game) return;
        EXPECT_EQ(Quit(), 0);
        EXPECT_THAT(_game->Output(), Not(HasSubstr("[Exception]")));
    }

    Json Saved(const std::string& id) const { return Json::Parse(_folder.Read("data/" + id + ".json").value()); }
    std::int64_t Coins() const { return Saved("Resources")["resources"]["Values"].Items().at(0).AsInteger(); }
    /// The journal's events so far, or those of one name.
    std::vector<Json> Events(std::string_view name = {}) const {
        std::vector<Json> events;
        std::istringstream lines(_folder.Read("data/events.jsonl").value_or(""));
        for (std::string line; std::getline(lines, line) && !lines.eof();) {
            Json entry = Json::Parse(line);
            if (entry["call"].AsText() == "SendEvent" && (name.empty() || entry["event"].AsText() == name))
                events.push_back(std::move(entry));
        }
        return events;
    }
    std::function<bool()> Sent(std::string name, std::size_t times = 1) const {
        return [=, this] { return Events(name).size() >= times; };
    }

    /// A click is lost while its button is still on its way in, so it is repeated until it has had its effect.
    [[nodiscard]] bool ClickUntil(Vector2 point, const std::function<bool()>& hasWorked) {
        const auto attempt = [&] {
            CloseAppOpenAds();
            Click(point);
            return Eventually(hasWorked, CLICK_INTERVAL);
        };
        return Eventually(attempt, PATIENCE);
    }
    void CloseAppOpenAds() {
        if (Events("appopen_shown").size() == _appOpenAdsClosed) return;
        Click(AD_CLOSE_BUTTON);
        ++_appOpenAdsClosed;
    }
    void PlayToTheEndScreen() {
        ASSERT_TRUE(ClickUntil(_places.launch, Sent("level_start")));
        const std::int64_t before = Coins();
        ASSERT_TRUE(Eventually([&] { return Coins() > before && Sent("level_fail")(); }, PATIENCE));
        _coinsBeforeAd = Coins();
        _income = _coinsBeforeAd - before;
    }
    /// Until the scene has been loaded again.
    [[nodiscard]] bool LeavesTheEndScreen() {
        const auto lastRoadPiece = [this] { return _game->Output().rfind("Async Chunk Created!"); };
        return ClickUntil(_places.goOn, [&, before = lastRoadPiece()] { return lastRoadPiece() != before; });
    }
    [[nodiscard]] bool LaunchesAgain() { return ClickUntil(_places.launch, Sent("level_start", 2)); }
    /// While the ad plays. A coin or two of the road may have come in after the run's own payment.
    void ExpectNotPaidYet() {
        EXPECT_LT(2 * (Coins() - _coinsBeforeAd), _income);
        _coinsBeforeAd = Coins();
    }
    /// The end screen can be left, and the ad has doubled the run's coins once.
    void ExpectPaidOnce() {
        ASSERT_TRUE(Eventually([&] { return Coins() > _coinsBeforeAd; }, PATIENCE));
        ASSERT_TRUE(LeavesTheEndScreen());
        // The few coins that were picked up on the way are not doubled.
        const std::int64_t paid = Coins() - _coinsBeforeAd;
        EXPECT_LE(paid, _income);
        EXPECT_GT(2 * paid, _income);
    }

    void StartHouseAd() {
        const fs::path sound = _folder.Write("sound.conf", fmt::format("[wave]\nfile={}\n", SoundFile().string()));
        _environment = {"ALSOFT_DRIVERS=wave", "ALSOFT_CONF=" + sound.string()};
        // Short runs, and no upgrade within reach: the game makes a player who can afford them all buy one.
        _folder.Write("data/GameConfig_short-runs_1", R"({"game_config": {
            "TireLifeData": "{\"_basePrice\": 99999, \"_initialLifeTime\": 1, \"_decoyLifeTime\": 1}",
            "TireMassData": "{\"_basePrice\": 99999}", "TireIncomeData": "{\"_basePrice\": 99999}"}})");
        const char* config = R"({"version": "1", "sdk": {"gameId": "short-runs"}, "desktop": {"browser": ""}})";
        Launch(WINDOW, {"--config", _folder.Write("config.json", config)});
        ASSERT_NO_FATAL_FAILURE(PlayToTheEndScreen());
        ASSERT_TRUE(Eventually([&] { return !IsSilent(); }));
        ASSERT_TRUE(ClickUntil(_places.claim, Sent("crosspromo_ad_rew_start")));
        ASSERT_TRUE(Eventually([&] { return ShowsInstallButton(); }, PATIENCE));
    }
    bool ShowsInstallButton() const { return testing::Value(Window().At({82, 56}), IsColor(INSTALL_GREEN, 40)); }
    fs::path SoundFile() const { return _folder.Path() / "sound.wav"; }
    /// In the last tenth of a second or so.
    bool IsSilent() const {
        std::array<float, 8192> samples{};
        std::ifstream file(SoundFile(), std::ios::binary | std::ios::ate);
        const std::streamoff end = std::streamoff(file.tellg()) / sizeof(float) * sizeof(float);
        file.seekg(end - static_cast<std::streamoff>(sizeof(samples)));
        file.read(reinterpret_cast<char*>(samples.data()), sizeof(samples));
        return std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 1e-4f; });
    }
    /// The game's child that shows the page, or 0.
    pid_t WebViewHelper() const {
        std::ifstream children(fmt::format("/proc/{0}/task/{0}/children", _game->Id()));
        pid_t child = 0;
        children >> child;
        return child;
    }

    static constexpr double PATIENCE = 240;  // seconds
    static constexpr double CLICK_INTERVAL = 1.5;

    const Places _places;
    std::size_t _appOpenAdsClosed = 0;
    std::int64_t _income = 0;
    std::int64_t _coinsBeforeAd = 0;
};

TEST_F(PublishedGameTest, LiveOpsSetsThePricesPaysATestAdOnceAndJournalsTheRun) {
    const LiveOpsServer server;
    Launch(WINDOW, {"--config", server.ConfigFile()});
    const auto levelOf = [this](const std::string& stat) { return Saved("TireData")[stat].AsInteger(); };
    for (const auto& [stat, card] : _places.cards) ASSERT_TRUE(ClickUntil(card, [&] { return levelOf(stat) > 3; }));
    const auto pricesPaid = [&] {
        std::int64_t sum = 0;
        for (int basePrice = 7; const auto& [stat, card] : _places.cards) {
            for (int level = 3; level < levelOf(stat); ++level) sum += basePrice * (level + 1);
            ++basePrice;
        }
        return sum;
    };
    EXPECT_TRUE(Eventually([&] { return Coins() == 1000 - pricesPaid(); })) << Coins();

    ASSERT_NO_FATAL_FAILURE(PlayToTheEndScreen());
    ASSERT_TRUE(ClickUntil(_places.claim, Sent("rew_start")));
    ASSERT_TRUE(Eventually(Sent("rew_shown"), PATIENCE));
    ExpectNotPaidYet();
    Click(AD_CLOSE_BUTTON);
    ASSERT_NO_FATAL_FAILURE(ExpectPaidOnce());
    // The launch is locked for a player who can afford every upgrade.
    ASSERT_TRUE(ClickUntil(_places.cards.back().second, [&, before = Coins()] { return Coins() < before; }));
    EXPECT_TRUE(LaunchesAgain());

    std::vector<std::string> run;
    for (const Json& event : Events()) {
        std::string keys;
        for (const Json::Member& member : event["record"].AllMembers()) keys += member.key + " ";
        EXPECT_EQ(keys,
                  "level stage context app_ver device device_id device_idfa device_os source campaign creative "
                  "tracker external_device_id source_app_id placement ad_network network_placement_id "
                  "init_app_ver init_ts bundle_id play_time revenue install_store batch_mode ");
        const std::string name(event["event"].AsText());
        if (name.starts_with("level_") || event["record"]["placement"].AsText() == "rew_multiply_reward")
            run.push_back(name);
    }
    EXPECT_THAT(run, ElementsAre("level_start", "level_fail", "rew_start", "rew_paid", "rew_shown", "level_start"));
}

TEST_F(PublishedGameTest, TheEndScreensHouseAdPlaysOverAMuteGameAndPaysOnceWhenItIsClosed) {
    ASSERT_NO_FATAL_FAILURE(StartHouseAd());
    const auto middle = [this] {
        const auto pixels = Window().bitmap.pixels;
        return std::vector(pixels.begin() + std::ssize(pixels) / 3, pixels.end() - std::ssize(pixels) / 3);
    };
    for (int change = 0; change < 3; ++change)
        ASSERT_TRUE(Eventually([&, before = middle()] { return middle() != before; }));
    EXPECT_TRUE(Eventually([&] { return IsSilent(); }));

    ASSERT_TRUE(Eventually([&] { return testing::Value(Window().At({247, 466}), IsColor(WHITE)); }, PATIENCE));
    EXPECT_TRUE(IsSilent());
    ExpectNotPaidYet();
    Click(AD_CLOSE_BUTTON);
    ASSERT_NO_FATAL_FAILURE(ExpectPaidOnce());
    EXPECT_TRUE(LaunchesAgain());
    EXPECT_TRUE(Eventually([&] { return !IsSilent() && WebViewHelper() == 0; }));
}

TEST_F(PublishedGameTest, KillingTheWebViewsHelperReturnsToAPlayableGame) {
    ASSERT_NO_FATAL_FAILURE(StartHouseAd());
    const pid_t helper = WebViewHelper();
    ASSERT_GT(helper, 0);
    ::kill(helper, SIGKILL);
    ASSERT_TRUE(Eventually([&] { return !ShowsInstallButton(); }));
    ASSERT_TRUE(LeavesTheEndScreen());
    EXPECT_TRUE(LaunchesAgain());
    EXPECT_TRUE(Eventually([&] { return !IsSilent(); }));
}

}
}
