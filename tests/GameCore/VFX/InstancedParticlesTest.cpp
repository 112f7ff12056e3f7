/*
 * Plays particle effects through a player whose systems are used in turn. Effects are started
 * directly, by a component with its own tint, or by a timeline signal that reaches such a
 * component. The tests then look at the system that was used: its parent, pose, start color and
 * living particles.
 */
#include "Engine/Particles/Particles.h"
#include "GameCore/VFX/InstancedParticleSystem.h"
#include "GameCore/VFX/InstancedParticlesPlayer.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Tolvane2::VFX;

namespace {

class InstancedParticlesTest : public Testing::WorldTest {
protected:
    InstancedParticlesTest() { _player.Initialize(); }

    InstancedParticlesPlayer& _player =
        Spawn<InstancedParticlesPlayer>(R"({"prefab": "Prefabs/Services/InstancedParticlesPlayer.json"})");
};

TEST_F(InstancedParticlesTest, EveryTypeEmitsAndEndsByItself) {
    Transform& wreck = Spawn("{}").GetTransform();
    EXPECT_FALSE(_player.PlayParticlesSticked(ParticlesType::None, wreck, {}, {}, Vector3(1)));
    // The loop runs over the numeric values up to SmokeAndFireTrail, so a type placed after that
    // one would go unchecked.
    for (int type = 0; type <= static_cast<int>(ParticlesType::SmokeAndFireTrail); ++type) {
        const auto effect = _player.PlayParticlesSticked(static_cast<ParticlesType>(type), wreck, {}, {}, Vector3(1));
        RunFor(0.1);
        EXPECT_EQ(effect->GetTransform().Parent(), &wreck);
        EXPECT_THAT(effect->GetComponent<ParticleSystem>()->LivingParticles(), Not(IsEmpty())) << type;
    }
    RunFor(5);
    EXPECT_EQ(World::Get<Particles>().AwakeCount(), 0u);
}

TEST_F(InstancedParticlesTest, ATintLastsUntilTheRingComesRound) {
    const auto first = _player.GetComponentInChildren<ParticleSystem>();
    const Color own = first->StartColor().colorMax;
    Services().BindInstance<IInstancedParticlesPlayer>(_player);
    Spawn<InstancedParticleSystem>(R"({"InstancedParticleSystem": {"_color": "#FF0000"}})").Play();
    // The red tint keeps the system's own red and clears green and blue.
    EXPECT_EQ(first->StartColor().colorMax, (Color{own.r, 0, 0, 1}));

    const int count =
        Assets::Load<GameParticlesData>("Data/Effects/GameParticles.json")->AllParticlesData()[0].StartCount;
    // The tinted play used the first system. With a ring of 3, plays 1 and 2 would take the other
    // two and play 3 would return to the first, so its x equals count and its own color is back.
    for (int i = 1; i <= count; ++i)
        _player.PlayParticles(ParticlesType::SimpleSmokePoof, Tolvane2::Helpers::LocalTransformData(Vector3(i, 0, 0)));
    EXPECT_EQ(first->GetTransform().Position().x, count);
    EXPECT_EQ(first->StartColor().colorMax, own);
}

TEST_F(InstancedParticlesTest, APlacedPuffPlaysAtItsOwnPoseAndTintWhenATimelineSignalsIt) {
    Services().BindInstance<IInstancedParticlesPlayer>(_player);
    Spawn(
        R"({"TimelinePlayer": {"playOnStart": true, "signals": [{"time": 0.5, "receiver": "Puff", "message": "Play"}]},
        "children": [{"prefab": "Prefabs/Effects/PuffHere.json", "name": "Puff", "position": [3, 0, 7],
                      "rotation": [0, 90, 0], "scale": 2, "InstancedParticleSystem": {"_color": "#FF0000"}}]})");
    const auto first = _player.GetComponentInChildren<ParticleSystem>();
    const Color own = first->StartColor().colorMax;
    RunFor(0.4);
    // Before the signal at 0.5 s nothing may live; the next look is at 0.6 s.
    EXPECT_THAT(first->LivingParticles(), IsEmpty());
    RunFor(0.2);
    EXPECT_THAT(first->LivingParticles(), Not(IsEmpty()));
    const Transform& puff = first->GetTransform();
    EXPECT_LT(glm::distance(puff.Position(), Vector3(3, 0, 7)), 1e-4f);
    // A turn of 90 degrees about the y axis takes forward to right.
    EXPECT_LT(Angle(puff.Forward(), RIGHT), 0.01f);
    EXPECT_EQ(puff.LocalScale(), Vector3(2));
    EXPECT_EQ(first->StartColor().colorMax, (Color{own.r, 0, 0, 1}));
}

}
