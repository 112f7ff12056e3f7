#include <fstream>
#include <thread>

#include "Support/Pixels.h"
#include "Support/WorldTest.h"

namespace Testing {
namespace {

/// The software renderer's threads in this process, which it names after itself.
int RendererThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += name.starts_with("llvmpipe-");
    }
    return count;
}

class OffscreenTest : public WorldTest {};

// The renderer starts once in a process, so this holds only where nothing was drawn before it, as in a test's own
// process.
TEST_F(OffscreenTest, TheRendererGetsAsManyThreadsAsAWindowOnADisplayOfTheScreensSize) {
    const char* set = std::getenv("LP_NUM_THREADS");
    Look();
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    EXPECT_EQ(RendererThreads(), set ? std::atoi(set) : std::min(4, cores)) << "540 x 960 on " << cores << " cores";
}

}
}
