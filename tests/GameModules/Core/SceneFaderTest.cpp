/*
 * Lays each listed cover prefab over a magenta canvas and judges it by the magenta still visible
 * and by whether the pointer is caught, as well as by what the controller reports. Animated
 * requests get two seconds to finish, immediate ones a single step before the picture is taken.
 */
#include "Engine/UI/UiSystem.h"
#include "GameModules/Core/SceneFader/SceneFaderController.h"
#include "Support/Pixels.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using Kestrune::SceneFader::SceneFaderController;

class SceneFaderTest : public Testing::WorldTest, public testing::WithParamInterface<const char*> {
protected:
    // Magenta is what the canvas under the cover paints, so 0 means it is hidden entirely and 1
    // means nothing of the cover remains.
    static float UncoveredShare() {
        const Testing::Picture picture = Testing::Look();
        return static_cast<float>(picture.Count({1, 0, 1, 1})) /
               static_cast<float>(picture.bitmap.width * picture.bitmap.height);
    }
    static bool IsBlocking() { return bool(World::Get<UiSystem>().HitAt({10, 10})); }
};

TEST_P(SceneFaderTest, CoversTheScreenAndBlocksThePointerFromShowToHidden) {
    Spawn(R"({"RectTransform": {}, "Canvas": {}, "Image": {"color": "#FF00FF"}})");
    auto& cover = Spawn<SceneFaderController>(fmt::format(R"({{"prefab": "Prefabs/Covers/{}.json"}})", GetParam()));
    int calls = 0;
    const auto count = [&] { ++calls; };
    Step();
    cover.Show(count);
    EXPECT_TRUE(cover.Shown() && IsBlocking());
    EXPECT_EQ(UncoveredShare(), 0);

    cover.Hide(count);
    // Three steps in, the hide is still running: Shown and the blocking both last until it ends.
    Step(3);
    EXPECT_TRUE(cover.Shown() && IsBlocking());
    RunFor(2);
    EXPECT_FALSE(cover.Shown() || IsBlocking());
    EXPECT_EQ(UncoveredShare(), 1);

    cover.Show(count);
    // From hidden, blocking starts with the request itself, while Shown waits for the animation to
    // end.
    EXPECT_TRUE(!cover.Shown() && IsBlocking());
    RunFor(2);
    EXPECT_TRUE(cover.Shown());
    EXPECT_EQ(UncoveredShare(), 0);
    // Three requests were given the counter, but the total is 2: the first Show found the cover
    // already up.
    EXPECT_EQ(calls, 2);

    cover.HideImmediately();
    Step();
    EXPECT_EQ(UncoveredShare(), 1);
}

TEST_P(SceneFaderTest, AnImmediateHideLeavesItReadyToCoverAgain) {
    Spawn(R"({"RectTransform": {}, "Canvas": {}, "Image": {"color": "#FF00FF"}})");
    auto& cover = Spawn<SceneFaderController>(fmt::format(R"({{"prefab": "Prefabs/Covers/{}.json"}})", GetParam()));
    Step();
    int calls = 0;
    for (const bool isAnimated : {true, false}) {
        cover.HideImmediately();
        Step();
        ASSERT_EQ(UncoveredShare(), 1);
        if (isAnimated) {
            cover.Show([&] { ++calls; });
            RunFor(2);
        } else {
            cover.ShowImmediately();
            Step();
        }
        EXPECT_TRUE(cover.Shown() && IsBlocking());
        EXPECT_EQ(UncoveredShare(), 0) << (isAnimated ? "shown" : "shown at once");
    }
    EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(All, SceneFaderTest,
                         testing::Values("Bars", "BlackScreen", "Circles", "Clouds", "Curtain", "Logos",
                                         "RandomSquares", "Scrolling", "WaveSquares"),
                         [](const auto& info) { return info.param; });

}
