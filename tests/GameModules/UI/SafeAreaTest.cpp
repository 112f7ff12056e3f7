#include "Engine/Core/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "GameModules/UI/SafeArea/SafeArea.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using SafeAreaTest = Testing::WorldTest;

TEST_F(SafeAreaTest, LeavesRoomForTheCutOutAndForTheBannerOfThatDensity) {
    const Transform& check = Spawn(R"({"prefab": "Prefabs/Framework/SafeAreaCheck.json"})").GetTransform();
    auto& screen = World::Get<Screen>();
    const std::tuple<int, float, float> cases[] = {
        {2400, 420, 216}, {1400, 400, 128}, {400, 160, 32}, {960, 160, 96}, {1000, 0, 0}};
    for (const auto& [height, dpi, banner] : cases) {
        screen.SetDpi(dpi);
        screen.Resize(1080, height);
        screen.SetSafeArea({{0, 0}, {1080, height - 50}});
        Step();
        const Rect safe = RectTransform::Of(*check.Find("Safe")).ScreenRect();
        EXPECT_NEAR(safe.min.y, banner, 0.1f) << height;
        EXPECT_NEAR(safe.Max().y, static_cast<float>(height - 50), 0.1f) << height;
    }
    EXPECT_EQ(Spawn<RectTransform>(R"({"RectTransform": {}, "SafeAreaLayout": {}})").AnchorMax(), Vector2(1, 0.95f));
}

}
