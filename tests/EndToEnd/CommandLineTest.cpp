/*
 * Runs the game and the playtest program with various command lines, and compares the exit code
 * and the complete printed text with a table. Each row is a process of its own, started through a
 * shell that joins the two output streams.
 */
#include "Support/Process.h"
#include "Support/WorldTest.h"

namespace Testing {
namespace {

TEST(CommandLineTest, HelpPrintsTheUsageAndSucceedsWhileAFaultyLineFailsWithIt) {
    const TemporaryFolder folder;
    // The programs are expected beside the running test binary, so the working directory does not
    // matter.
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string usage = "usage: tolvane [--data-dir DIR] [--config FILE] [--size WxH]\n";
    const std::string playtestUsage =
        "usage: playtest [--data-dir DIR] [--config FILE] [--seed N] [--fps N] [--size WxH] [--seconds S] "
        "[--levels N]\n                [--player steady|idle|monkey] [--render] [--shots DIR]\n";
    // Help ends the reading of the line: a bad option after it goes unreported, and the exit code
    // is 0. A fault gives 2, with its reason before the usage.
    const struct {
        const char* program;
        const char* arguments;
        int exitCode;
        std::string output;  // the standard output, then the standard error
    } cases[] = {
        {"tolvane", "--help", 0, usage},
        {"tolvane", "--size 90x160 --help --bogus", 0, usage},
        {"tolvane", "--bogus", 2, "tolvane: unknown option '--bogus'\n" + usage},
        {"tolvane", "--size 90", 2, "tolvane: '90' is not a size like 540x960, each side 16 to 8192\n" + usage},
        {"tolvane", "--data-dir", 2, "tolvane: --data-dir needs a value\n" + usage},
        {"playtest", "--help", 0, playtestUsage},
        {"playtest", "--render --seed 3 --help --bogus", 0, playtestUsage},
        {"playtest", "--bogus 1", 2, "playtest: unknown option '--bogus'\n" + playtestUsage},
        {"playtest", "--player fast", 2, "playtest: 'fast' is not a player: steady, idle or monkey\n" + playtestUsage},
    };
    for (const auto& [name, arguments, exitCode, output] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", name, arguments));
        // Both streams into one file, but the standard output first, so that each is known to be where it belongs.
        Process game({"/bin/sh", "-c",
                      fmt::format("'{}' {} 2>'{}'; code=$?; cat '{}'; exit $code", (programs / name).string(),
                                  arguments, (folder.Path() / "errors").string(), (folder.Path() / "errors").string())},
                     folder.Path() / "output");
        // The shell saves the program's exit code before cat runs, whose own would otherwise take
        // its place.
        EXPECT_EQ(game.Wait(), exitCode);
        EXPECT_EQ(game.Output(), output);
    }
}

}
}
