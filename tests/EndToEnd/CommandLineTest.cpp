#include "Support/Process.h"
#include "Support/WorldTest.h"

namespace Testing {
namespace {

TEST(CommandLineTest, HelpPrintsTheUsageAndSucceedsWhileAFaultyLineFailsWithIt) {
    const TemporaryFolder folder;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tolvane";
    const std::string usage = "usage: tolvane [--data-dir DIR] [--config FILE] [--size WxH]\n";
    const struct {
        const char* arguments;
        int exitCode;
        std::string output;  // the standard output, then the standard error
    } cases[] = {
        {"--help", 0, usage},
        {"--size 90x160 --help --bogus", 0, usage},
        {"--bogus", 2, "tolvane: unknown option '--bogus'\n" + usage},
        {"--size 90", 2, "tolvane: '90' is not a size like 540x960, each side 16 to 8192\n" + usage},
        {"--data-dir", 2, "tolvane: --data-dir needs a value\n" + usage},
    };
    for (const auto& [arguments, exitCode, output] : cases) {
        SCOPED_TRACE(arguments);
        // Both streams into one file, but the standard output first, so that each is known to be where it belongs.
        Process game({"/bin/sh", "-c",
                      fmt::format("'{}' {} 2>'{}'; code=$?; cat '{}'; exit $code", program.string(), arguments,
                                  (folder.Path() / "errors").string(), (folder.Path() / "errors").string())},
                     folder.Path() / "output");
        EXPECT_EQ(game.Wait(), exitCode);
        EXPECT_EQ(game.Output(), output);
    }
}

}
}
