#include <sstream>

#include "Engine/Data/Json.h"
#include "Support/LiveOpsServer.h"
#include "Support/Process.h"
#include "Support/WorldTest.h"

namespace Testing {
namespace {

using namespace Engine;

/// The headless player, run as a command against the live operations example.
TEST(HeadlessPlayerTest, ASlowServerStillTunesTheFirstSceneAsInTheRealProgram) {
    // Its first answer comes 3 s late, which the boot's wait of 10 s covers in a real program.
    const LiveOpsServer server(3);
    const TemporaryFolder folder;
    // Past the tutorials, with the price of one upgrade at the server's prices (7 + 7 × 3), far below the shipped ones.
    folder.Write("data/TireData.json",
                 R"({"LifeLevel":3,"MassLevel":3,"MoneyLevel":3,"LaunchesCount":1,"FullDeathsCount":2})");
    folder.Write("data/Resources.json", R"({"resources":{"Keys":[0],"Values":[28]}})");

    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest";
    Process playtest({program.string(), "--config", server.ConfigFile().string(), "--data-dir",
                      (folder.Path() / "data").string(), "--seconds", "20"},
                     folder.Path() / "output");
    ASSERT_EQ(playtest.Wait(), 0) << playtest.Output();

    EXPECT_GE(Json::Parse(folder.Read("data/TireData.json").value())["LifeLevel"].AsInteger(), 4);
    std::vector<std::string> events;
    std::istringstream lines(folder.Read("data/events.jsonl").value_or(""));
    for (std::string line; std::getline(lines, line);)
        if (const Json entry = Json::Parse(line); entry["call"].AsText() == "SendEvent")
            events.emplace_back(entry["event"].AsText());
    ASSERT_THAT(events, AllOf(Contains("app_start"), Contains("game_start"), Contains("appopen_shown")));
    // The SDK was ready when the first scene began, and its app-open ad covered that scene's start.
    const auto first = [&](std::string_view name) { return std::ranges::find(events, name) - events.begin(); };
    EXPECT_LT(first("app_start"), first("game_start"));
    EXPECT_LT(first("game_start"), first("appopen_shown"));
}

}
}
