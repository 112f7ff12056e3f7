/*
 * Plays the whole game through a playtest session and checks what its report and its save say
 * afterwards. A test fills in `_play`, calls `Boot`, and then either lets `Run` play to its limits
 * or advances with `PlayUntil` to a condition. `Run` gives nullopt for a good session and
 * otherwise a sentence that says why it failed. The last test needs no game and covers only the
 * parsing of options.
 */
#include "GameCore/Tire/Tire.h"
#include "Support/PlayTest.h"

namespace Testing {
namespace {

using namespace Tolvane2::Playtest;
using WholeGameTest = PlayTest;

// The ten seeds and the further levels are for `playtest` in a release build.
TEST_F(WholeGameTest, ASteadyPlayerGetsFromANewInstallThroughALevelIntoTheNext) {
    _play.fps = 20;
    _play.levels = 1;
    Boot();
    ASSERT_EQ(_session->Run(), std::nullopt);
    EXPECT_GE(Report().checkpoints, 2);
    EXPECT_GT(Report().deaths, 0);
    EXPECT_GT(Report().obstaclesHit, 0);
    EXPECT_GT(Report().ridersHit, 0);

    ASSERT_TRUE(PlayUntil([this] { return _session->View().IsRolling(); }, 60));
    EXPECT_EQ(Saved("Levels")["LevelIndex"].AsInteger(), 1);
    EXPECT_EQ(CurrentGroup(), 0);
}

TEST_F(WholeGameTest, TheSeedAloneDecidesARun) {
    const auto hashOfRun = [this](std::uint64_t seed) {
        // The saved data goes together with the old session and game, so that nothing but the seed
        // can tell one run from the next.
        _session.reset();
        _game.reset();
        std::filesystem::remove_all(_data.Path());
        _play.host.game.seed = seed;
        _play.seconds = 18;
        Boot();
        EXPECT_EQ(_session->Run(), std::nullopt);
        return Report().stateHash;
    };
    const std::uint64_t first = hashOfRun(1);
    // Seed 2 runs between the two runs of seed 1, so the match below also shows that a different
    // run leaves nothing behind.
    EXPECT_NE(hashOfRun(2), first);
    EXPECT_EQ(hashOfRun(1), first);
}

TEST_F(WholeGameTest, TheFirstLegIsAsLongAtAnyFrameRate) {
    std::vector<float> distances;
    for (const int fps : {30, 60, 144}) {
        _session.reset();
        _game.reset();
        std::filesystem::remove_all(_data.Path());
        _play.fps = fps;
        Boot();
        ASSERT_TRUE(PlayUntil([this] { return Report().deaths > 0; }, 90));
        EXPECT_EQ(Report().checkpoints, 0);
        distances.push_back(Tire().LocalDistanceCalculator().TraveledDistance());
    }
    EXPECT_GT(distances[1], 100);
    // The 60 fps run is the yardstick: if it covers 200, the other two must lie between 190 and
    // 210.
    EXPECT_THAT(distances, Each(FloatNear(distances[1], distances[1] * 0.05f)));
}

TEST_F(WholeGameTest, ASessionFailsForAnExceptionAndForLevelsNotReached) {
    _play.levels = 1;
    _play.seconds = 1;
    Boot();
    EXPECT_EQ(_session->Run(), "0 of 1 levels were finished");
    // `Guarded` logs the exception instead of letting it out, and the next `Run` names it in place
    // of the unfinished level.
    Engine::Guarded([] { throw std::runtime_error("on purpose"); });
    EXPECT_EQ(_session->Run(), "1 exceptions were logged");
    EXPECT_THAT(TakeExceptions(), SizeIs(1));
    EXPECT_EQ(Engine::Json::Parse(Report().ToJson())["frames"].AsInteger(), 120);
}

TEST(PlaytestOptionsTest, TakesEveryOptionAndRefusesWhatIsMalformed) {
    const auto parse = [](std::vector<const char*> arguments) { return Options::Parse(arguments); };
    const Options options = parse({"--render", "--seed", "7", "--player", "idle", "--levels", "2", "--size", "90x160"});
    EXPECT_TRUE(options.render);
    EXPECT_EQ(options.host.game.seed, 7u);
    EXPECT_EQ(options.player, PlayerKind::Idle);
    EXPECT_EQ(options.TimeLimit(), 3600);
    EXPECT_EQ(options.host.size, glm::ivec2(90, 160));

    // In order: a zero, something that is no number, a number with a letter after it, an unknown
    // player, an option without its value and an unknown option.
    const std::vector<std::vector<const char*>> malformed{{"--fps", "0"},      {"--seconds", "nan"}, {"--levels", "2x"},
                                                          {"--player", "cat"}, {"--shots"},          {"--fast"}};
    for (const auto& arguments : malformed) EXPECT_THROW(parse(arguments), std::invalid_argument) << arguments[0];
}

}
}
