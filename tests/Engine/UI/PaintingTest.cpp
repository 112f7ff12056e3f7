/*
 * Renders UI to a picture and checks it by counting pixels of a colour or sampling single points,
 * and also checks what drawing costs. Look draws the current world, and in these pictures, 540 x
 * 960 pixels with y pointing up, a unit of a screen canvas is half a pixel. The last two tests
 * look at the work behind a frame: batches, memory allocations, and the moment at which sprites
 * and glyphs get their pictures.
 */
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Font.h"
#include "Engine/UI/Ui.h"
#include "Engine/UI/UiWarmUp.h"
#include "Support/Allocations.h"
#include "Support/Pixels.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Testing;

namespace {

constexpr Color RED{1, 0, 0, 1};
// The outline a Text has when its JSON sets none. Color tags change the face but leave it as it
// is.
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
    // The image is 800 units wide, but the mask cuts it to 400 x 400, which is 200 x 200 pixels.
    EXPECT_EQ(Look().Count(RED), 200 * 200);

    image.SetFillAmount(0.25f);
    image.SetFillMethod(FillMethod::Clockwise);
    const Picture quarter = Look();
    // A quarter turn clockwise from the top fills the upper right quarter, 400 x 200 units, of
    // which the mask leaves 200 x 200.
    EXPECT_EQ(quarter.Count(RED), 100 * 100);
    EXPECT_THAT(quarter.At({300, 500}), IsColor(RED));

    image.SetFillMethod(FillMethod::FromBottom);
    Tweens::Fade(*image.GetComponentInParent<CanvasGroup>(), 0.5f, 0.1f);
    RunFor(0.2);
    const Picture faded = Look();
    // The fill is still 0.25, so of the rows 380 to 580 only those up to 430 are painted: 425 is
    // inside and 435 is not. Half-transparent red over black gives 0.5.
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
    // At a distance of 9.6 a view of 90 degrees is 19.2 units high, so a unit covers 960 / 19.2 =
    // 50 pixels. The canvas is 200 * 0.01 = 2 units wide and covers 100. The tolerance leaves room
    // for the edges.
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
        // Collects the overlay's triangles without drawing them, so that the batches can be
        // counted.
        World::Get<Graphics>().DrawingOverlay.Raise(batches);
    };
    // This number takes all ten digits and the coin through once, uncounted, so that 907 needs
    // nothing new.
    show(1234567890);
    EXPECT_THAT(batches.Batches(), SizeIs(1));
    EXPECT_EQ(CountAllocations([&] { show(907); }), 0);
}

// A screen that opens later made each of its sprites and new letters in the frame that showed it: 20 of them stalled
// the end screen's first frame by 25 ms.
TEST_F(UiPaintingTest, AWarmUpMakesTheHiddenPicturesAheadOneAFrameWhileFramesAreDrawn) {
    auto& warmUp = Spawn<UiWarmUp>(R"({"RectTransform": {}, "Canvas": {},
        "UiWarmUp": {"roots": ["Screen"], "sprites": ["Sprites/Icons/Bolt.png"], "letters": "Q%Q"},
        "children": [{"name": "Screen", "active": false, "RectTransform": {}, "Image": {"sprite": "Sprites/Icons/Crown.png"},
                      "children": [{"RectTransform": {}, "Image": {"sprite": "Sprites/Icons/Gem.png"}}]}]})");
    // The test holds the sprites and glyphs itself so that it can ask each one whether its picture
    // has been made.
    const std::vector<std::shared_ptr<Sprite>> sprites{LoadResource<Sprite>("Sprites/Icons/Crown.png"),
                                                       LoadResource<Sprite>("Sprites/Icons/Gem.png"),
                                                       LoadResource<Sprite>("Sprites/Icons/Bolt.png")};
    const std::vector<const Glyph*> letters{World::Get<Font>().Find('Q'), World::Get<Font>().Find('%')};
    const auto countMade = [&] {
        return std::ranges::count_if(sprites, &Sprite::IsPacked) + std::ranges::count_if(letters, &Glyph::HasPicture) +
               (Sprite::White().IsPacked() ? 1 : 0);
    };

    Step(10);  // without a window nothing is drawn, and nothing needs making
    EXPECT_EQ(countMade(), 0);
    EXPECT_TRUE(warmUp.IsWarmingUp());

    Look();
    // Six pictures are due: three sprites, the letters Q and %, and the white sprite. The second Q
    // in "Q%Q" adds nothing.
    for (int made = 1; made <= 6; ++made) {
        Step();
        EXPECT_EQ(countMade(), made);
    }
    EXPECT_FALSE(warmUp.IsWarmingUp());
    EXPECT_FALSE(warmUp.IsEnabled());
}

}
