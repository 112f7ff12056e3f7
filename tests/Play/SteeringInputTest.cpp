/*
 * Drives the tire with a simulated finger and checks the steering, the drift and the on-screen
 * feedback of the sliding, tap-zone and joystick schemes. The steering fixture boots and launches
 * in its constructor; a test then presses, drags and lets at least a frame pass before it reads
 * the movement. The last two tests use other fixtures, one for the press indicators and one for a
 * button that measures how long it is held.
 */
#include "Engine/Core/Screen.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/InputUI/InputButtonSelection.h"
#include "GameCore/UI/InputUI/InputVisuals.h"
#include "GameCore/UI/InputUI/InputZones.h"
#include "GameCore/UI/InputUI/JoystickInput.h"
#include "Support/PlayTest.h"
#include "Support/Pointer.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Tolvane2;
using Tires::TireInputType;

class SteeringInputTest : public PlayTest {
protected:
    // The size is set before Boot, which puts the middle of the screen at x = 500 for all the
    // finger positions below.
    SteeringInputTest() {
        _play.host.size = {1000, 2000};
        SaveVeteran();
        Boot();
        Launch();
    }

    Tires::TireMovement& Movement() const { return *Tire().Movement(); }
    float Steering() const { return Movement().CurrentInput().x; }
    static Color ColorOf(std::string_view path) {
        return FindComponent<UI::JoystickInput>()->GetTransform().Find(path)->GetComponent<Image>()->GetColor();
    }
};

TEST_F(SteeringInputTest, TheDistanceFromTheMiddleSteersAndTheOuterBandDrifts) {
    // A finger 30 from the middle does nothing, 200 gives -0.75 and 300 the full 1. In the outer
    // band drifting starts and the steering begins lower again: -0.5333 at 400 and -1 at 500. At a
    // height of 1700 the finger does not steer.
    const struct {
        Vector2 finger;
        float steering;
        bool drifts;
    } cases[] = {{{470, 400}, 0, false}, {{300, 400}, -0.75f, false},  {{800, 400}, 1, false},
                 {{0, 400}, -1, true},   {{100, 400}, -0.5333f, true}, {{100, 1700}, 0, false}};
    PressAt({500, 400});
    for (const auto& [finger, steering, drifts] : cases) {
        DragTo(finger);
        Step();
        EXPECT_NEAR(Steering(), steering, 0.001f) << finger.x;
        EXPECT_EQ(Movement().IsDrifting(), drifts) << finger.x;
    }

    DragTo({800, 400});
    RunFor(0.5);
    EXPECT_GT(ColorOf("Horizontal/Right").a, ColorOf("Horizontal/Left").a);
    EXPECT_GT(ColorOf("ArrowRight").a, 0.5f);
    EXPECT_EQ(ColorOf("ArrowLeft").a, 0);

    // The finger is still down, so the zero comes from the switch and not from a release.
    FindComponent<UI::JoystickInput>()->SetInputActive(false);
    Step();
    EXPECT_EQ(Steering(), 0);
}

TEST_F(SteeringInputTest, TapZonesTurnAboveAndDriftHarderWithTheHoldBelow) {
    Movement().SetInputType(TireInputType::TapZones);
    Step();
    PressAt({900, 200});
    RunFor(0.5);
    // Half a second of holding gives half the steering; the tolerance allows for whole frames.
    EXPECT_NEAR(Steering(), 0.5f, 0.05f);
    EXPECT_TRUE(Movement().IsDrifting());
    const Transform& zones = FindComponent<UI::TapInputZone>()->GetTransform();
    EXPECT_TRUE(zones.Find("RightDrift/Glow")->GetSceneObject().IsActiveSelf());

    // Dragging into another zone changes the mode without a release.
    DragTo({100, 900});
    RunFor(0.3);
    EXPECT_EQ(Steering(), -1);
    EXPECT_FALSE(Movement().IsDrifting());
    EXPECT_FALSE(zones.Find("RightDrift/Glow")->GetSceneObject().IsActiveSelf());
    ReleaseAt({100, 900});
    EXPECT_EQ(Steering(), 0);
}

TEST_F(SteeringInputTest, TheJoystickIsChosenByItsButtonRememberedAndTurnsRedInADrift) {
    auto& selection = Spawn<UI::InputButtonSelection>(R"({"RectTransform": {}, "Canvas": {"sortingOrder": 99},
        "children": [{"prefab": "Prefabs/UI/Steering/SchemeSelection.json"}]})");
    selection.Construct(Tire());
    selection.Initialize();
    ASSERT_TRUE(Press("Stick"));
    // The default of -1 tells a stored 0 from nothing stored.
    EXPECT_EQ(Stored().GetInt("input_type", -1), 0);

    PressAt({500, 600});
    DragTo({800, 300});
    RunFor(0.1);
    // The drag of {300, -300} has the direction {0.707, -0.707}, and steering is its x.
    EXPECT_NEAR(Steering(), 0.707f, 0.01f);
    EXPECT_LT(ColorOf("Joystick/Base").g, 0.05f);

    for (const auto& [stored, scheme] : {std::pair{3, TireInputType::Old}, {2, TireInputType::TapZones}}) {
        Stored().SetInt("input_type", stored);
        selection.LoadInput();
        EXPECT_EQ(Movement().InputType(), scheme);
    }
}

TEST_F(PlayTest, ThePressIndicatorsGoWithTheTwentiethLaunch) {
    // Nineteen launches are saved, so the press below makes the twentieth.
    _data.Write("TireData.json", R"({"LifeLevel":3,"LaunchesCount":19,"FullDeathsCount":2})");
    Boot();
    ASSERT_TRUE(Press("Launch"));
    Step(2);
    EXPECT_THAT(FindComponents<UI::InputButtonVisual>(), SizeIs(4));
    RunFor(3.1);
    EXPECT_THAT(FindComponents<UI::InputButtonVisual>(), IsEmpty());
}

TEST_F(WorldTest, AHoldableButtonCountsUpWhileHeldAndDownAfterwards) {
    auto& button = Spawn<UI::HoldableButton>(R"({"RectTransform": {}, "Canvas": {},
        "children": [{"prefab": "Prefabs/UI/Steering/HoldableButton.json"}]})");
    Step();
    PressAt(CenterOf(button));
    RunFor(1.5);
    EXPECT_TRUE(button.IsHeld());
    // The count stops at 1 though the button was held for 1.5 seconds; 0.25 seconds after the
    // release it is down to 0.75.
    EXPECT_EQ(button.HoldTime(), 1);
    ReleaseAt({0, 0});
    RunFor(0.25);
    EXPECT_NEAR(button.HoldTime(), 0.75f, 0.02f);

    PressAt(CenterOf(button));
    RunFor(0.5);
    // The finger stays down after the reset, and the count must still not start again.
    button.ResetHeld();
    RunFor(0.5);
    EXPECT_FALSE(button.IsHeld());
    EXPECT_EQ(button.HoldTime(), 0) << "a reset holds until the next press";
}

}
}
