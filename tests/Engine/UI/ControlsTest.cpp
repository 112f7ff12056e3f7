/*
 * Drives the UI widgets with simulated fingers and keys and checks what they report. A test spawns
 * widget prefabs, then presses, drags, releases or types through the pointer helpers and the Input
 * service, and reads the widget's state or the events it raised. Widgets sit on canvases of their
 * own, so a later one lies in front until a sorting order says otherwise. Clicks on the button run
 * up one counter in the fixture, so a test compares it with the total of all its clicks so far.
 */
#include "Engine/Input/Input.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Joystick.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Ui.h"
#include "Engine/UI/UiSystem.h"
#include "Support/Pointer.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Testing;

namespace {

class UiControlsTest : public WorldTest {
protected:
    /// On a canvas of its own, in front of the earlier ones.
    template <class T>
    static T& Widget(const std::string& name) {
        return Spawn<T>(R"({"RectTransform": {}, "Canvas": {}, "CanvasGroup": {},
                            "children": [{"prefab": "Prefabs/UI/Widgets/)" +
                        name + R"(.json"}]})");
    }
    Button& CountedButton() {
        auto& button = Widget<Button>("Button");
        button.Clicked.Add(this, [this] { ++_clicks; });
        return button;
    }

    int _clicks = 0;
};

TEST_F(UiControlsTest, AClickBeginsAndEndsOnAButtonThatAcceptsInput) {
    Button& button = CountedButton();
    const Vector2 center = CenterOf(button);
    ASSERT_TRUE(Click(button));
    EXPECT_EQ(_clicks, 1);

    // None of these three presses may count: the first is released outside, the second begins
    // outside, and the third is cancelled while the finger is still down.
    PressAt(center);
    ReleaseAt({1, 1});
    PressAt({1, 1});
    ReleaseAt(center);
    PressAt(center);
    World::Get<Input>().CancelTouches();
    Step();
    EXPECT_FALSE(button.IsPressed());
    button.SetInteractable(false);
    TapAt(center);
    // The button accepts input again before its group is switched off, so the next tap is refused
    // by the group alone.
    button.SetInteractable(true);
    button.GetComponentInParent<CanvasGroup>()->SetInteractable(false);
    TapAt(center);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(UiControlsTest, OnlyBlockersInFrontCoverAButton) {
    Button& button = CountedButton();
    // The pill is spawned later and lies in front, yet its image lets the pointer through.
    Widget<Image>("Pill");
    EXPECT_TRUE(Click(button));

    auto& cover = Widget<Canvas>("Dimmer");
    EXPECT_THAT(Click(button).message(), HasSubstr("Dimmer"));
    cover.SetSortingOrder(-1);
    EXPECT_TRUE(Click(button));
    // At 1 the dimmer is in front again, but its group no longer stops the pointer.
    cover.SetSortingOrder(1);
    cover.GetComponent<CanvasGroup>()->SetBlocksPointer(false);
    EXPECT_TRUE(Click(button));
    button.GetTransform().SetLocalScale(Vector3(0));
    EXPECT_FALSE(Click(button));
    // The three clicks are the ones through the pill, with the dimmer behind, and with the dimmer
    // not blocking. The covered button and the one scaled to zero add none.
    EXPECT_EQ(_clicks, 3);
}

TEST_F(UiControlsTest, PressFeedbackRunsWhilePausedAndLeavesTheScaleAlone) {
    RectTransform& rectangle = CountedButton().GetRectTransform();
    Time::SetTimeScale(0);
    PressAt(CenterOf(rectangle));
    // The feedback has to run on unscaled time, because the time scale is 0 during this second.
    RunFor(1);
    EXPECT_FLOAT_EQ(rectangle.feedback.scale, 0.9f);
    EXPECT_EQ(rectangle.LocalScale(), Vector3(1));
    ReleaseAt(CenterOf(rectangle));
    EXPECT_TRUE(RunUntil([&] { return rectangle.feedback.scale > 1.01f; }, 0.3));
    RunFor(1);
    EXPECT_EQ(rectangle.feedback.scale, 1);
}

TEST_F(UiControlsTest, AToggleTurnsOverAndASliderFollowsTheFinger) {
    auto& toggle = Widget<Toggle>("Toggle");
    ASSERT_TRUE(Click(toggle));
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_FALSE(toggle.GetTransform().Find("Off")->GetSceneObject().IsActiveSelf());

    auto& slider = Widget<Slider>("Slider");
    std::vector<float> values;
    slider.ValueChanged.Add(this, [&](float value) { values.push_back(value); });
    PressAt(CenterOf(slider));
    DragTo({539, 0});
    ReleaseAt({538, 0});
    // The press at the centre gives 0.5 and the drag to the right end gives 1. The release one
    // unit further left changes nothing, so no third value arrives.
    EXPECT_THAT(values, ElementsAre(0.5f, 1));
    EXPECT_EQ(slider.GetTransform().Find("Bar/Fill")->GetComponent<Image>()->FillAmount(), 1);
}

TEST_F(UiControlsTest, AnInputFieldTakesTypingOnlyWhileFocused) {
    auto& field = Widget<InputField>("InputField");
    auto& input = World::Get<Input>();
    const auto type = [&](std::string_view text) {
        input.ReportText(text);
        Step();
    };
    type("early");
    ASSERT_TRUE(Click(field));
    type("abé");
    // One Backspace removes the whole é, which is two bytes in UTF-8. It shares a frame with the
    // "c" and must be applied first, or it would take the "c" away instead.
    input.ReportKeyPress(Key::Backspace);
    type("c");
    TapAt({1, 1});
    type("late");
    EXPECT_EQ(field.GetText(), "abc");
}

TEST_F(UiControlsTest, AJoystickFollowsItsFirstFingerAndAnImmediateButtonLiesAboveIt) {
    auto& joystick = Widget<Joystick>("Joystick");
    PressAt({100, 100});
    DragTo({140, 100});
    PressAt({400, 400}, 1);
    ReleaseAt({410, 410}, 1);
    EXPECT_TRUE(World::Get<UiSystem>().ImmediateButton({{390, 390}, {30, 30}}));
    // A drag of 40 units gives 0.5. The second finger's tap, which pressed the immediate button,
    // has not moved the stick.
    EXPECT_EQ(joystick.Direction(), Vector2(0.5f, 0));
    DragTo({100, 900});
    EXPECT_FALSE(World::Get<UiSystem>().ImmediateButton({{390, 390}, {30, 30}}));
    EXPECT_NEAR(joystick.Direction().y, 1, 1e-5);
    joystick.GetSceneObject().SetActive(false);
    EXPECT_EQ(joystick.Direction(), Vector2(0));
}

}
