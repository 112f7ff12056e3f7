/*
 * Plays particle systems and checks how many particles live, where they are and how they look. The
 * first two tests read the living particles directly and count the systems still awake, and the
 * last two compare pixels of the rendered picture. Positions and colors follow from the authored
 * speeds, rates and lifetimes.
 */
#include "Engine/Particles/Particles.h"
#include "Engine/Particles/UIParticles.h"
#include "Support/Pixels.h"
#include "Support/WorldTest.h"

using namespace Engine;
using Testing::IsColor, Testing::Look;

namespace {

using ParticlesTest = Testing::WorldTest;

TEST_F(ParticlesTest, ATreePlaysItsRatesAndBurstsThenSleeps) {
    auto& root =
        Spawn<ParticleSystem>(R"({"ParticleSystem": {"rate": 10.5, "lifetime": 2}, "children": [{"ParticleSystem":
        {"startDelay": 0.5, "lifetime": 2, "maxParticles": 6, "bursts": [{"count": 4}, {"time": 0.2, "count": 4}]}}]})");
    const auto child = root.GetTransform().Child(0).GetComponent<ParticleSystem>();
    root.Play();
    RunFor(0.6);
    // The child has run for 0.1 s after its delay, so only its first burst of 4 is out.
    EXPECT_THAT(child->LivingParticles(), SizeIs(4));
    RunFor(1);
    // At 1.6 s the root has stopped emitting with 10 whole particles out of 10.5. The child's
    // second burst would make 8 but is cut at its maximum of 6.
    EXPECT_THAT(root.LivingParticles(), SizeIs(10));
    EXPECT_THAT(child->LivingParticles(), SizeIs(6));
    RunFor(1.5);
    EXPECT_FALSE(root.IsAlive());
    EXPECT_EQ(World::Get<Particles>().AwakeCount(), 0u);
}

TEST_F(ParticlesTest, ATrailIsEvenAndSkipsTeleportsAndPauses) {
    auto& trail =
        Spawn<ParticleSystem>(R"({"ParticleSystem": {"looping": true, "playOnEnable": true, "rateOverDistance": 2}})");
    const auto moveTo = [&](float z) {
        trail.GetTransform().SetPosition({0, 0, z});
        Step();
    };
    // Two units at 2 particles each give four, at 0.5, 1, 1.5 and 2. The jump to 100 counts as a
    // teleport and adds none, nor does the move with emission off.
    moveTo(2);
    moveTo(100);
    trail.SetEmissionEnabled(false);
    moveTo(101);
    ASSERT_THAT(trail.LivingParticles(), SizeIs(4));
    EXPECT_FLOAT_EQ(trail.LivingParticles()[0].position.z, 0.5f);
    EXPECT_FLOAT_EQ(trail.LivingParticles()[2].position.z, 1.5f);

    trail.GetSceneObject().SetActive(false);
    EXPECT_EQ(World::Get<Particles>().AwakeCount(), 0u);
}

TEST_F(ParticlesTest, SpritesAndMeshesAreDrawnWhereTheyFly) {
    Spawn(R"({"Camera": {}, "position": [0, 0, -10]})");
    Spawn<ParticleSystem>(R"({"ParticleSystem": {"gravity": 16, "colorOverLife": ["#FF0000", "#0000FF"]}})").Emit(1);
    Spawn<ParticleSystem>(R"({"scale": 2, "ParticleSystem": {"mesh": "Cube", "material": "Materials/Unlit.json",
        "shape": {"type": "Cone"}, "speed": 3, "startColor": {"color": "#00FF00"}}})")
        .Emit(1);
    RunFor(0.5);
    const auto picture = Look();
    // Gravity of 16 for 0.5 s makes a fall of 16 * 0.25 / 2 = 2, and half way through its life the
    // color is half red, half blue.
    EXPECT_THAT(picture.AtWorld({0, -2, 0}), IsColor({0.5f, 0, 0.5f}));
    // Speed 3 for 0.5 s at scale 2 is a rise of 3. The cube reaches 1 to each side, so 0.8 is
    // still inside it.
    EXPECT_THAT(picture.AtWorld({0.8f, 3, 0}), IsColor({0, 1, 0}));
    EXPECT_THAT(picture.AtCenter(), IsColor(BLACK));
}

TEST_F(ParticlesTest, InTheUiTheyUseTheCanvasUnits) {
    auto& particles = Spawn<UIParticles>(R"({"RectTransform": {}, "Canvas": {}, "children": [{"RectTransform": {},
        "UIParticles": {"color": "#FF0000"}, "ParticleSystem": {"bursts": [{}], "size": 100}}]})");
    particles.Play();
    Step();
    // A size of 100 canvas units shows as 50 pixels. The tolerance allows for one row and one
    // column more or less.
    EXPECT_NEAR(Look().Count({1, 0, 0}), 50 * 50, 110);
}

}
