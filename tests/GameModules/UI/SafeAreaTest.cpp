/*
 * Checks how the safe-area panels divide the screen between the cut-out at the top, the ad banner
 * at the bottom and the room between them. Panel edges are first measured in pixels for several
 * screens, then a rendered frame is sampled for its colours. A Step follows the screen changes so
 * that the layout can catch up before it is measured.
 */
#include "Engine/Core/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "GameModules/UI/SafeArea/SafeArea.h"
#include "Support/Pixels.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using SafeAreaTest = Testing::WorldTest;
using testing::Pair;

TEST_F(SafeAreaTest, LeavesRoomForTheCutOutAndForTheBannerOfThatDensity) {
    const Transform& check = Spawn(R"({"prefab": "Prefabs/Framework/SafeAreaCheck.json"})").GetTransform();
    auto& screen = World::Get<Screen>();
    // Height in pixels, dots per inch and the banner height expected in pixels; a density of 0
    // reserves no banner.
    const std::tuple<int, float, float> cases[] = {
        {2400, 420, 216}, {1400, 400, 128}, {400, 160, 32}, {960, 160, 96}, {1000, 0, 0}};
    for (const auto& [height, dpi, banner] : cases) {
        screen.SetDpi(dpi);
        screen.Resize(1080, height);
        screen.SetSafeArea({{0, 0}, {1080, height - 50}});
        Step();
        const auto span = [&](const char* panel) {
            const Rect rect = RectTransform::Of(*check.Find(panel)).ScreenRect();
            return std::pair{rect.min.y, rect.Max().y};
        };
        const auto top = static_cast<float>(height - 50);
        EXPECT_THAT(span("Safe"), Pair(FloatNear(banner, 0.1f), FloatNear(top, 0.1f))) << height;
        EXPECT_THAT(span("Top"), Pair(FloatNear(top, 0.1f), FloatNear(height, 0.1f))) << height;
        EXPECT_THAT(span("Bottom"), Pair(FloatNear(0, 0.1f), FloatNear(banner, 0.1f))) << height;
    }
    // The last case leaves a screen 1000 high with 950 usable, hence the anchor at 950 / 1000 =
    // 0.95.
    EXPECT_EQ(Spawn<RectTransform>(R"({"RectTransform": {}, "SafeAreaLayout": {}})").AnchorMax(), Vector2(1, 0.95f));

    screen.SetDpi(160);
    screen.Resize(540, 960);
    screen.SetSafeArea({{0, 0}, {540, 900}});
    Step();
    const Testing::Picture picture = Testing::Look();
    // With y counted upwards, 20 lies in the bottom strip and 940 above the safe edge at 900.
    const Color32 below = picture.At({270, 20}), within = picture.At({270, 480}), above = picture.At({270, 940});
    EXPECT_EQ(below, above);
    EXPECT_GT(within.g, within.r);
    EXPECT_GT(above.r, above.g);
}

}
