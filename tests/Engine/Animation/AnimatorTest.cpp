/*
 * Plays the clips of the tire model through an Animator and checks its state and its pose as
 * simulated time passes. The transitions tie the bool to two states, while triggers name a state
 * directly.
 */
#include "Engine/Animation/Animator.h"
#include "Support/WorldTest.h"

namespace Engine {
namespace {

class AnimatorTest : public Testing::WorldTest {
protected:
    /// How far the body is turned from its rolling pose.
    float Turn() const { return Angle(_animator.GetTransform().Find("Body")->LocalRotation(), Quaternion()); }

    Animator& _animator = Spawn<Animator>(R"({"prefab": "Models/Tire.glb", "Animator": {
        "fadeTime": 0.5,
        "states": [{"clip": "Launch", "next": "Default"}, {"clip": "Default", "loops": true}, {"clip": "Fury"}],
        "transitions": [{"parameter": "Rolls", "to": "Default"}, {"parameter": "Rolls", "value": false, "to": "Idle"}]}})");
};

TEST_F(AnimatorTest, ATriggeredClipEndsWhereItsStateSays) {
    EXPECT_EQ(_animator.CurrentState(), "Idle");
    // Happy has no entry among the states and falls back to Idle, Launch names its next state, and
    // Fury has an entry without one, so it stays.
    for (const auto& [trigger, end] : {std::pair{"Happy", "Idle"}, {"Launch", "Default"}, {"Fury", "Fury"}}) {
        _animator.SetTrigger(trigger);
        RunFor(0.5);
        EXPECT_EQ(_animator.CurrentState(), trigger);
        RunFor(8);
        EXPECT_EQ(_animator.CurrentState(), end);
    }
    _animator.GetSceneObject().SetActive(false);
    _animator.GetSceneObject().SetActive(true);
    EXPECT_EQ(_animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ABoolCrossFadesThePose) {
    Step();
    EXPECT_NEAR(Turn(), 90, 10);
    _animator.SetBool("Rolls", true);
    // Half of the fade time of 0.5, so the pose is halfway between 90 and 0 degrees.
    RunFor(0.25);
    EXPECT_NEAR(Turn(), 45, 10);
    RunFor(0.3);
    EXPECT_NEAR(Turn(), 0, 10);
    _animator.SetBool("Rolls", false);
    // The state changes at once, without waiting for a step or the fade.
    EXPECT_EQ(_animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AnUnknownClipIsReported) {
    _animator.SetTrigger("Dance");
    EXPECT_EQ(CountLogged("no state 'Dance'"), 1);
    EXPECT_EQ(_animator.CurrentState(), "Idle");
    EXPECT_THAT([] { Spawn(R"({"prefab": "Models/Tire.glb", "Animator": {"defaultState": "Dance"}})"); },
                ThrowsMessage<DataError>(HasSubstr("no clip 'Dance'")));
}

}
}
