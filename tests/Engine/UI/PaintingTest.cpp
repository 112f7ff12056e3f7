#include "Engine/Render/Graphics.h"
#include "Engine/UI/Ui.h"
#include "Support/Allocations.h"
#include "Support/Pixels.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Testing;

namespace {

constexpr Color RED{1, 0, 0, 1};
constexpr Color OUTLINE{0x22 / 255.0f, 0x18 / 255.0f, 0x4A / 255.0f, 1};

class UiPaintingTest : public WorldTest {
protected:
    template <class T>
    static T& OnCanvas(const std::string& children) {
        return Spawn<T>(R"({"RectTransform": {}, "Canvas": {}, "CanvasGroup": {}, "children": [)" + children + "]}");
    }
};

TEST_F(UiPaintingTest, FillsMasksAndGroupsLimitAnImage) {
    auto& image = OnCanvas<Image>(R"({"RectTransform": {"size": 400}, "RectMask": {}, "children": [
        {"RectTransform": {"size": [800, 400]}, "Image": {"color": "#FF0000"}}]})");
    EXPECT_EQ(Look().Count(RED), 200 * 200);

    image.SetFillAmount(0.25f);
    image.SetFillMethod(FillMethod::Clockwise);
    const Picture quarter = Look();
    EXPECT_EQ(quarter.Count(RED), 100 * 100);
    EXPECT_THAT(quarter.At({300, 500}), IsColor(RED));

    image.SetFillMethod(FillMethod::FromBottom);
    Tweens::Fade(*image.GetComponentInParent<CanvasGroup>(), 0.5f, 0.1f);
    RunFor(0.2);
    const Picture faded = Look();
    EXPECT_THAT(faded.At({270, 425}), IsColor({0.5f, 0, 0}));
    EXPECT_THAT(faded.At({270, 435}), IsColor(BLACK));
}

TEST_F(UiPaintingTest, TextHasAFaceAndAnOutlineInAnyScript) {
    auto& text = OnCanvas<Text>(R"({"RectTransform": {"anchor": "Stretch"}, "Text": {"fontSize": 200}})");
    for (const char* word : {"Go", "Да", "好", "نعم"}) {
        text.Format("<color=#FF0000>{}</color>", word);
        const Picture picture = Look();
        EXPECT_GT(picture.Count(RED), 1500) << word;
        EXPECT_GT(picture.Count(OUTLINE), 1500) << word;
    }
}

TEST_F(UiPaintingTest, AWorldCanvasIsSeenInPerspective) {
    Spawn(R"({"Camera": {"fieldOfView": 90}})");
    Spawn(R"({"position": [0, 0, 9.6], "scale": 0.01, "RectTransform": {"size": 200}, "Canvas": {"worldSpace": true},
              "Image": {"color": "#FF0000"}})");
    EXPECT_NEAR(Look().Count(RED), 100 * 100, 400);
}

TEST_F(UiPaintingTest, AScreenIsOneBatchAndACountingLabelAllocatesNothing) {
    auto& label = OnCanvas<Text>(R"({"RectTransform": {}, "VerticalLayoutGroup": {}, "children": [
        {"prefab": "Prefabs/UI/Widgets/Pill.json"}, {"prefab": "Prefabs/UI/Widgets/Window.json"}]})");
    Look();
    TriangleBatches batches;
    const auto show = [&](int number) {
        label.Format(R"({} <sprite name="Coin">)", number);
        Step();
        batches.Clear();
        World::Get<Graphics>().DrawingOverlay.Raise(batches);
    };
    show(1234567890);
    EXPECT_THAT(batches.Batches(), SizeIs(1));
    EXPECT_EQ(CountAllocations([&] { show(907); }), 0);
}

}
