/*
 * Checks where UI rectangles end up on the screen and how text is laid out and parsed. The fixture
 * sets a window of 1080 x 1920, at which one UI unit is one pixel, so the expected rectangles can
 * be worked out by hand from the JSON. Rectangles are given as the lower left corner and the size,
 * with y pointing up. Layout groups place their children during a step or when Rebuild is called,
 * so a test does one of these before it measures.
 */
#include "Engine/Core/Screen.h"
#include "Engine/UI/Ui.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

// Takes position and size together as one four-dimensional vector, so the limit of 0.05 applies to
// the combined error and not to each number.
MATCHER_P4(IsRect, x, y, width, height, "") {
    *result_listener << fmt::format("is ({}, {}) {} x {}", arg.min.x, arg.min.y, arg.size.x, arg.size.y);
    return glm::distance(Vector4(arg.min, arg.size), Vector4(x, y, width, height)) < 0.05f;
}

class UiLayoutTest : public Testing::WorldTest {
protected:
    UiLayoutTest() { World::Get<Screen>().Resize(1080, 1920); }

    static RectTransform& OnCanvas(const std::string& child) {
        const Transform& canvas =
            Spawn(R"({"RectTransform": {}, "Canvas": {}, "children": [)" + child + "]}").GetTransform();
        return RectTransform::Of(canvas.Child(0));
    }
    // The index counts inactive children too, although a layout group leaves no room for them.
    static Rect RectOfChild(const Transform& parent, int index) {
        return RectTransform::Of(parent.Child(index)).ScreenRect();
    }
};

TEST_F(UiLayoutTest, AnchorsPlaceRectanglesAndTheirCopies) {
    // Each expected value is x, y, width, height. TopLeft puts the pivot in the same corner: the
    // top is 1920 - 20 = 1900 and the bottom 1900 - 50 = 1850. A pivot of 0.5 centres the
    // rectangle on the corner instead, so half of it is off the screen. On a stretched axis the
    // size is added to the parent's: 1080 - 80 = 1000. Margins run left, bottom, right, top: 1080
    // - 1 - 3 = 1076 and 1920 - 2 - 4 = 1914.
    const std::pair<std::string, Vector4> cases[] = {
        {R"({})", {490, 910, 100, 100}},
        {R"({"anchor": "TopLeft", "position": [10, -20], "size": [200, 50]})", {10, 1850, 200, 50}},
        {R"({"anchor": "BottomRight", "pivot": 0.5})", {1030, -50, 100, 100}},
        {R"({"anchor": "StretchTop", "size": [-80, 60]})", {40, 1860, 1000, 60}},
        {R"({"anchor": "StretchRight"})", {980, 0, 100, 1920}},
        {R"({"anchor": "Stretch", "margins": [1, 2, 3, 4]})", {1, 2, 1076, 1914}},
        {R"({"anchorMin": 0, "anchorMax": [0.5, 1], "size": 0})", {0, 0, 540, 1920}}};
    for (const auto& [fields, rect] : cases) {
        RectTransform& original = OnCanvas(R"({"RectTransform": )" + fields + "}");
        EXPECT_THAT(original.ScreenRect(), IsRect(rect.x, rect.y, rect.z, rect.w)) << fields;
        EXPECT_EQ(Instantiate(Ref<RectTransform>(original), original.Parent())->ScreenRect(), original.ScreenRect())
            << fields;
    }
}

TEST_F(UiLayoutTest, TheReferenceAreaFitsAnyWindowAndWorldPositionsArePixels) {
    RectTransform& corner = OnCanvas(R"({"RectTransform": {"anchor": "TopRight"}})");
    // The smaller ratio wins: 2000 / 1080 is about 1.85 and 960 / 1920 is 0.5, so a unit is half a
    // pixel and the canvas grows to 4000 x 1920 units.
    World::Get<Screen>().Resize(2000, 960);
    EXPECT_EQ(corner.ParentRect()->Size(), Vector2(4000, 1920));
    EXPECT_THAT(corner.ScreenRect(), IsRect(1950, 910, 50, 50));

    corner.SetPosition({1900, 900, 0});
    // The pixel (1900, 900) is (-100, -60) from the top right corner, which is (-200, -120) in
    // units of half a pixel.
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-200, -120));
}

TEST_F(UiLayoutTest, GroupsLineUpTheirActiveChildren) {
    RectTransform& column = OnCanvas(R"({"RectTransform": {"anchor": "BottomLeft", "size": 400},
        "VerticalLayoutGroup": {"spacing": 10, "padding": 20, "fitContent": true, "stretch": true}, "children": [
        {"RectTransform": {}, "HorizontalLayoutGroup": {"expand": true}, "children": [
            {"RectTransform": {}}, {"RectTransform": {}, "LayoutElement": {"weight": 2}},
            {"RectTransform": {"size": 60}, "LayoutElement": {"weight": 0}}]},
        {"RectTransform": {}, "active": false},
        {"RectTransform": {"size": 50}}]})");
    Step();
    // The height is 20 + 100 + 10 + 50 + 20 = 200. The inactive child adds neither its size nor a
    // spacing.
    EXPECT_THAT(column.ScreenRect(), IsRect(0, 0, 400, 200));
    EXPECT_THAT(RectOfChild(column, 2), IsRect(20, 20, 360, 50));
    // The row is 360 wide. The child of weight 0 keeps its 60, and the other 300 are shared 1 to
    // 2, so the second child starts at 20 + 100 = 120 and is 200 wide.
    EXPECT_THAT(RectOfChild(column.Child(0), 1), IsRect(120, 80, 200, 100));

    column.Child(2).GetSceneObject().SetActive(false);
    // Rebuild places the children at once, so no step is needed before the next check.
    column.GetComponent<LayoutGroup>()->Rebuild();
    EXPECT_THAT(RectOfChild(column, 0), IsRect(20, 20, 360, 100));
}

TEST_F(UiLayoutTest, TextsWrapShrinkAndGrowInAnyScript) {
    // The Japanese sentence has no spaces, so it can only wrap between characters.
    for (const char* words :
         {"smash all the riders on the road", "разбей всех гонщиков на дороге", "道路上のすべてのライダーを倒そう"}) {
        Text& grown = *OnCanvas(R"({"RectTransform": {"size": 300}, "Text": {"wrap": true, "sizing": "FitHeight"}})")
                           .GetComponent<Text>();
        Text& shrunk =
            *OnCanvas(R"({"RectTransform": {"size": [300, 90]}, "Text": {"wrap": true}})").GetComponent<Text>();
        grown.SetText(words);
        shrunk.SetText(words);
        EXPECT_LE(grown.ContentSize().x, 300) << words;
        EXPECT_GT(grown.GetRectTransform().Size().y, 3 * grown.FontSize()) << words;
        // The upper limit proves that the text shrinks into its box of 90, the lower one that it
        // does not shrink much further than needed.
        EXPECT_THAT(shrunk.ContentSize().y, AllOf(testing::Gt(50), testing::Le(90.1f))) << words;
    }
}

TEST_F(UiLayoutTest, OnlyWellFormedTagsAreMarkup) {
    std::vector<StyledCharacter> characters;
    ParseText(R"(<color=#FF0000>a<size=50%><b>b</b></size></color>c<br><sprite name="Coin">)", true, 40, characters);
    // The five characters are a, b, c, the line break and the sprite. Closing tags bring back the
    // earlier style, so c is plain again.
    ASSERT_THAT(characters, SizeIs(5));
    EXPECT_EQ(characters[1].color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(characters[1].isBold && characters[1].scale == 0.5f);
    EXPECT_TRUE(!characters[2].color && !characters[2].isBold && characters[2].scale == 1);
    EXPECT_TRUE(characters[4].sprite);

    const std::string endlessName = fmt::format(R"(<sprite name="{:A<300}">)", "");
    // Malformed tags stay as text. The count is compared with the number of bytes, which works
    // because the entries are ASCII, except the last, whose two invalid bytes become one character
    // each.
    for (const std::string_view plain : {endlessName.c_str(), "1 < 2 > 0", "<color=#GG0000>", "<size=nan>",
                                         "<sprite name=\"../Cover/Logo\">", "<b", "\xE2\xFF"}) {
        ParseText(plain, true, 40, characters);
        EXPECT_THAT(characters, SizeIs(plain.size())) << plain;
    }
}

}
