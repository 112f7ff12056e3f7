/*
 * Plays one authored timeline from start to end and checks the cameras, activation, moves, sound,
 * particles and signals it drives. The audio source, particle system and signal log sit on the
 * timeline's own object, reached by the path ".", while "Actor" and "Shot" are its children. The
 * state is read in the middle and again past the end, so both the effects and the return to the
 * game's camera are seen.
 */
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Cameras/CameraDriver.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

struct SignalLog final : Component {
    bool OnMessage(std::string_view message, std::string_view) override {
        heard.emplace_back(message);
        return true;
    }
    std::vector<std::string> heard;
};

using TimelineTest = Testing::WorldTest;

TEST_F(TimelineTest, PlaysEveryTrackOnceAndHandsTheViewBack) {
    Types().Add<SignalLog>();
    auto& driver = Spawn<CameraDriver>(R"({"CameraDriver": {"defaultBlendTime": 0}})");
    Spawn(R"({"name": "Game", "VirtualCamera": {"priority": 10}})");
    auto& timeline = Spawn<TimelinePlayer>(R"({
        "SignalLog": {}, "AudioSource": {}, "ParticleSystem": {"looping": true},
        "TimelinePlayer": {"duration": 2,
            "shots": [{"camera": "Shot"}],
            "activations": [{"object": "Actor", "start": 0.5, "end": 1.5}],
            "moves": [{"target": "Actor", "keys": [{"position": 0}, {"time": 0.5, "scale": 3}, {"time": 2, "position": [8, 0, 0], "arc": 1}]}],
            "sounds": [{"time": 0.9, "source": ".", "clip": "Sounds/Riders/Horn.ogg"}],
            "particles": [{"time": 0.2, "system": "."}, {"time": 1.2, "system": ".", "stop": true}],
            "signals": [{"receiver": ".", "message": "First"}, {"time": 2, "receiver": ".", "message": "Last"}]},
        "children": [{"name": "Actor"}, {"name": "Shot", "VirtualCamera": {}}]})");
    const Transform& actor = timeline.GetTransform().Child(0);
    int finishes = 0;
    timeline.Finished.Add(this, [&] { ++finishes; });

    timeline.Play();
    EXPECT_FALSE(actor.GetSceneObject().IsActiveSelf());
    RunFor(1);
    EXPECT_TRUE(actor.GetSceneObject().IsActiveSelf());
    // The key at 0.5 has no position, so x runs from 0 at time 0 to 8 at time 2. At 1 s that is 4,
    // at the arc's full height of 1.
    EXPECT_LT(glm::distance(actor.Position(), {4, 1, 0}), 0.01f);
    EXPECT_EQ(driver.LiveCamera()->Name(), "Shot");
    EXPECT_TRUE(timeline.GetComponent<AudioSource>()->IsPlaying());
    EXPECT_TRUE(timeline.GetComponent<ParticleSystem>()->IsPlaying());

    // Time goes from 1 to 2.8 in strides of 0.3 and skips over 2 exactly, yet the last key and
    // signal must still take effect.
    Step(6, 0.3);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(actor.Position().x, 8);
    EXPECT_EQ(driver.LiveCamera()->Name(), "Game");
    EXPECT_FALSE(timeline.GetComponent<ParticleSystem>()->IsPlaying());
    EXPECT_THAT(timeline.GetComponent<SignalLog>()->heard, ElementsAre("First", "Last"));
}

}
