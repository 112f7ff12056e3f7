/*
 * Hides and shows each kind of displayer and checks the value it animates, the state of its object
 * and the order of its events. Make builds a displayer from JSON and logs its events as text,
 * which each test compares with the expected sequence after letting time run.
 */
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "GameCore/UI/Displayers/AnimatedDisplayers.h"
#include "Support/WorldTest.h"

namespace {

using namespace Engine;
using namespace Tolvane2::Displayer;

class DisplayersTest : public Testing::WorldTest {
protected:
    // The text given is pasted in as further members of the object, so it may bring its own
    // children. Doubled braces are literal ones for fmt.
    BaseDisplayer& Make(std::string_view components) {
        auto& displayer = Spawn<BaseDisplayer>(fmt::format(
            R"({{"RectTransform": {{}}, "CanvasGroup": {{}}, "SpriteRenderer": {{"color": [1, 1, 1, 0.5]}}, {}}})",
            components));
        displayer.Initialize();
        displayer.ShowStarted.Add(this, [this] { _events += "(show "; });
        displayer.ShowCompleted.Add(this, [this] { _events += "shown) "; });
        displayer.HideStarted.Add(this, [this] { _events += "(hide "; });
        displayer.HideCompleted.Add(this, [this] { _events += "hidden) "; });
        // One test makes several displayers in turn, and each must start with an empty log.
        _events.clear();
        return displayer;
    }

    // A completed pair reads "(hide hidden) ". A hide that is cut short leaves its bracket open,
    // as in "(hide (show shown) ".
    std::string _events;
};

TEST_F(DisplayersTest, EveryVariantTakesItsValueFromShownToHiddenAndBack) {
    struct Case {
        const char* json;
        float (*value)(const Component&);
        float shown, hidden;
    };
    const Case cases[] = {
        {R"("AnchoredPositionDisplayer": {"_target": ".", "_hiddenPosition": [0, 80]})",
         [](const Component& c) { return RectTransform::Of(c).AnchoredPosition().y; }, 0, 80},
        {R"("PositionDisplayer": {"_target": ".", "_hiddenPosition": [0, 0, 3]})",
         [](const Component& c) { return c.GetTransform().LocalPosition().z; }, 0, 3},
        {R"("ScaleDisplayer": {"_target": "."})", [](const Component& c) { return c.GetTransform().LocalScale().x; }, 1,
         0.01f},
        {R"("RotationDisplayer": {"_target": ".", "_hiddenRotation": [0, 0, 90]})",
         [](const Component& c) { return c.GetTransform().LocalEulerAngles().z; }, 0, 90},
        {R"("RectTransformSizeDisplayer": {"_content": ".", "_showedSize": 100})",
         [](const Component& c) { return RectTransform::Of(c).Size().x; }, 100, 0},
        {R"("CanvasGroupDisplayer": {"_canvasGroup": ".", "_content": "."})",
         [](const Component& c) { return c.GetComponent<CanvasGroup>()->Alpha(); }, 1, 0},
        {R"("SpriteDisplayer": {"_allSprites": ["."]})",
         [](const Component& c) { return c.GetComponent<SpriteRenderer>()->GetColor().a; }, 0.5f, 0},
    };
    for (const auto& [json, value, shown, hidden] : cases) {
        SCOPED_TRACE(json);
        BaseDisplayer& displayer = Make(json);
        displayer.Hide();
        RunFor(0.1);
        // The product is negative just when the value lies strictly between both ends. For a scale
        // of 0.5 between 1 and 0.01 it is -0.5 * 0.49; at either end it would be 0.
        EXPECT_LT((value(displayer) - shown) * (value(displayer) - hidden), 0);
        RunFor(0.5);
        EXPECT_NEAR(value(displayer), hidden, 1e-3f);
        EXPECT_TRUE(displayer.IsHidden() && !displayer.GetSceneObject().IsActiveSelf());

        displayer.Show();
        // Show activates the object at once, while IsHidden still holds because the animation has
        // yet to run.
        EXPECT_TRUE(displayer.IsHidden() && displayer.GetSceneObject().IsActiveSelf());
        RunFor(0.6);
        EXPECT_NEAR(value(displayer), shown, 1e-3f);
        EXPECT_EQ(_events, "(hide hidden) (show shown) ");
        // Once the animation is over the component switches itself off.
        EXPECT_FALSE(displayer.IsEnabled());
    }
}

TEST_F(DisplayersTest, AnInterruptedHideTurnsRoundAfterTheDelayAndNeverCompletes) {
    BaseDisplayer& displayer =
        Make(R"("ScaleDisplayer": {"_target": ".", "_delayBeforeShow": 1, "_showCurve": "OutBack"})");
    const Transform& target = displayer.GetTransform();
    displayer.Hide();
    RunFor(0.25);
    const float reached = target.LocalScale().x;
    displayer.Show();
    // At 0.9 seconds the delay of 1 is not over, and the scale must stay exactly where the hide
    // was stopped. At 1.35 the curve has carried it past 1, and by 1.65 the show is complete.
    RunFor(0.9);
    EXPECT_EQ(target.LocalScale().x, reached);
    RunFor(0.45);
    EXPECT_GT(target.LocalScale().x, 1);
    RunFor(0.3);
    EXPECT_EQ(_events, "(hide (show shown) ");
}

TEST_F(DisplayersTest, SpritesFadeInProportionAndKeepTheirOwnAlphas) {
    auto& halo = Spawn<SpriteDisplayer>(R"({"prefab": "Prefabs/Effects/GroundHalo.json"})");
    const auto sprites = halo.GetComponentsInChildren<SpriteRenderer>();
    ASSERT_EQ(sprites.size(), 2u);
    halo.Initialize();
    halo.Hide();
    // The two sprites have full alphas of 0.5 and 1. About halfway through the fade they stand at
    // 0.25 and 0.5, so each fades in proportion to its own.
    RunFor(0.15);
    EXPECT_NEAR(sprites[0]->GetColor().a, 0.25f, 0.05f);
    EXPECT_NEAR(sprites[1]->GetColor().a, 0.5f, 0.1f);

    // Initializing again in the middle of a fade must keep the full alphas learned the first time.
    halo.Initialize();
    halo.ShowImmediate();
    EXPECT_NEAR(sprites[0]->GetColor().a, 0.5f, 0.01f) << "a faded sprite is not taken for a full one";
    EXPECT_EQ(sprites[1]->GetColor().a, 1);
}

TEST_F(DisplayersTest, AComplexDisplayerCompletesWithItsMainOne) {
    BaseDisplayer& displayer =
        Make(R"("ComplexDisplayer": {"_mainDisplayer": "Slow", "_displayers": ["Slow", "Plain"]}, "children": [
        {"name": "Slow", "ScaleDisplayer": {"_target": "."}}, {"name": "Plain", "SimpleDisplayer": {"_content": "."}}])");
    displayer.Hide();
    RunFor(0.4);
    // Both parts must be false: the plain child vanishes at once, yet the whole does not count as
    // hidden while the slow main child is still shrinking.
    EXPECT_FALSE(displayer.GetTransform().Find("Plain")->GetSceneObject().IsActiveSelf() || displayer.IsHidden());
    RunFor(0.2);
    EXPECT_EQ(_events, "(hide hidden) ");
}

}
