/*
 * Steers with a held finger and checks that a pause freezes the run and drops the touch, and that
 * a resize moves the neutral middle of the steering; the constructor leaves each test launched,
 * with the finger down.
 */
#include "Engine/Core/Application.h"
#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "GameCore/Tire/Tire.h"
#include "Support/PlayTest.h"
#include "Support/Pointer.h"

namespace Testing {
namespace {

using namespace Engine;

/// What the window does to a run while a finger steers to the right.
class HostTest : public PlayTest {
protected:
    HostTest() {
        _play.host.size = {540, 960};
        SaveVeteran();
        Boot();
        Launch();
        PressAt({270, 200});
        DragTo({400, 200});
        Step();
    }

    float Steering() const { return Tire().Movement()->CurrentInput().x; }
};

TEST_F(HostTest, LosingTheFocusLetsGoOfTheSteeringAndTheRunWaits) {
    ASSERT_GT(Steering(), 0.5f);
    World::Get<Input>().CancelTouches();
    World::Get<Application>().SetPaused(true);
    Step();
    const Vector3 position = Tire().Position();
    RunFor(2);
    EXPECT_EQ(Tire().Position(), position);

    World::Get<Application>().SetPaused(false);
    RunFor(0.3);
    EXPECT_EQ(Steering(), 0);
    EXPECT_GT(glm::distance(Tire().Position(), position), 2);
}

TEST_F(HostTest, AfterAResizeTheNewMiddleIsStraightAhead) {
    World::Get<Screen>().Resize(1600, 900);
    // The middle moves from 270 to 800 with the new width. That makes 500 a pull to the left,
    // though it lay right of the old middle.
    DragTo({800, 200});
    Step();
    EXPECT_EQ(Steering(), 0);
    DragTo({500, 200});
    Step();
    EXPECT_LT(Steering(), -0.3f);
}

}
}
