#include "Engine/Scene/Scenes.h"
#include "Support/Allocations.h"
#include "Support/Pixels.h"
#include "Support/PlayTest.h"

namespace Testing {
namespace {

using namespace Engine;

class ReloadMemoryTest : public PlayTest {
protected:
    /// The software renderer keeps the command lists of its last pictures, and how many it keeps depends on how far its
    /// threads lagged behind the game at each picture, that is, on the machine's load: up to a few blocks of 64 KiB
    /// either way. Drawn on the game's own thread, what it keeps follows from what the game drew alone. The renderer
    /// reads this when it first starts in the process.
    static void SetUpTestSuite() { setenv("LP_NUM_THREADS", "0", 1); }

    /// Each scene builds its whole road and is drawn once, so that the device's copies count too.
    void ReloadScene(int times) {
        Scenes& scenes = World::Get<Scenes>();
        for (int i = 0; i < times; ++i) {
            scenes.LoadNow(scenes.PathOf(1));
            RunFor(0.5);
            Look();
        }
    }
};

// RELOADS=200 makes it an endurance run.
TEST_F(ReloadMemoryTest, ReloadingTheSceneDoesNotGrowTheHeap) {
    constexpr int BYTES_PER_RELOAD = 25'000;
    const char* wanted = std::getenv("RELOADS");
    const int reloads = wanted ? std::stoi(wanted) : 6;
    SaveVeteran();
    Boot();
    ReloadScene(3);
    ASSERT_EQ(RendererThreads(), 0) << "The renderer was started with threads before this test";

    const std::int64_t before = HeapBytes();
    ReloadScene(reloads);
    const std::int64_t growth = HeapBytes() - before;
    if (wanted) fmt::print("The heap grew by {} bytes\n", growth);
    EXPECT_LT(growth, reloads * BYTES_PER_RELOAD);
}

}
}
