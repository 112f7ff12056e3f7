/*
 * Checks text pop-ups and the overlay that makes labels draw on top. Scenes are spawned from
 * inline JSON, or the whole game is started, and simulated time is then stepped by hand. Results
 * are read back from the live components.
 */
#include "Engine/UI/Text.h"
#include "GameCore/UI/PopUps/PopUpCreator.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Tolvane2::UI::PopUp;

namespace {

using PopUpsTest = Testing::WorldTest;

TEST_F(PopUpsTest, OneRisesNoFurtherThanItsOffsetAndEndsByItsOwnPace) {
    auto& popUp = Spawn<SimpleTextPopUp>(R"({"RectTransform": {}, "Canvas": {}, "children": [
        {"prefab": "Prefabs/UI/PopUps/Text.json", "SimpleTextPopUp": {"_positionCurve": [[0, 0], [0.5, 3]]}}]})");
    popUp.Show({10, 40}, 1, 2);
    RunFor(0.4);
    EXPECT_EQ(RectTransform::Of(popUp).AnchoredPosition(), Vector2(10, 300));
    EXPECT_TRUE(popUp.IsActiveAndEnabled());
    // By the next check 0.55 s have passed, just beyond the curve's last key at 0.5.
    RunFor(0.15);
    EXPECT_FALSE(popUp.IsActiveAndEnabled());
}

TEST_F(PopUpsTest, TheSeventeenthTakesOverTheFirst) {
    _game->Start();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(FindComponent<PopUpCreator>()); }, 30));
    Step(2);
    PopUpCreator& creator = *FindComponent<PopUpCreator>();
    for (int i = 1; i <= 17; ++i) creator.ShowTextPopUpFromPixelSpace({}, std::to_string(i), 1, 1);

    const auto labels = creator.GetComponentsInChildren<Text>();
    ASSERT_THAT(labels, SizeIs(16));
    // Sixteen labels serve seventeen requests, so "17" replaces "1" in the first label and the
    // order in the hierarchy stays as it was.
    EXPECT_EQ(labels.front()->GetText(), "17");
    EXPECT_EQ(labels.back()->GetText(), "16");
}

TEST_F(PopUpsTest, TheOverlayAlsoLiftsWhatIsSwitchedOff) {
    const auto& label =
        Spawn<Text>(R"({"RectTransform": {}, "Canvas": {"worldSpace": true}, "WorldSpaceCanvasOverlayUI": {},
        "children": [{"active": false, "RectTransform": {}, "Text": {}}]})");
    Step();
    EXPECT_TRUE(label.DrawsOnTop());
}

}
