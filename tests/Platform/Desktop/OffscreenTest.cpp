#include <thread>

#include "Support/Pixels.h"
#include "Support/WorldTest.h"

namespace Testing {
namespace {

class OffscreenTest : public WorldTest {};

// The renderer starts once in a process, so this needs a process of its own, as every test has under ctest.
TEST_F(OffscreenTest, TheRendererGetsAsManyThreadsAsAWindowOnADisplayOfTheScreensSize) {
    ASSERT_EQ(RendererThreads(), 0) << "The renderer was started before this test";
    const char* set = std::getenv("LP_NUM_THREADS");
    Look();
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    EXPECT_EQ(RendererThreads(), set ? std::atoi(set) : std::min(4, cores)) << "540 x 960 on " << cores << " cores";
}

}
}
