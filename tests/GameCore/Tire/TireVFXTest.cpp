/*
 * Leads one tire through seven phases in a row and checks in each whether new dust and drift smoke
 * appear. Each phase takes over the position, speed and input left by the one before, so their
 * order is part of the test.
 */
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Tween/Tween.h"
#include "GameCore/Tire/TireRig.h"
#include "GameCore/Tire/Visual/TireVFX.h"

using namespace Engine;

namespace {

class TireVFXTest : public Testing::TireRig {
protected:
    /// The puffs of each trail that were born in the next `seconds`.
    std::pair<int, int> RaisedIn(double seconds) {
        const Transform& effects = FindComponent<Tolvane2::Tires::VFX::TireVFX>()->GetTransform();
        const auto born = [](const Transform& trail) {
            // A puff counts while it is less than a frame and a half old, so those left over from
            // an earlier phase are ignored. The checks ask whether the sum is above zero, so its
            // exact size does not matter.
            return static_cast<int>(std::ranges::count_if(trail.GetComponent<ParticleSystem>()->LivingParticles(),
                                                          [](const Particle& puff) { return puff.age < 1.5 * FRAME; }));
        };
        std::pair<int, int> raised;
        for (int frame = 0; frame < RoundToInt(seconds / FRAME); ++frame) {
            Step();
            raised.first += born(*effects.Find("Dust"));
            raised.second += born(*effects.Find("DriftSmoke"));
        }
        return raised;
    }
};

TEST_F(TireVFXTest, DustRisesWhereverTheTireRollsOrSlidesOnTheGroundButNotInTheAirOrWhileCarried) {
    struct Phase {
        const char* name;
        std::function<void()> start;
        bool raisesDust;
        bool raisesSmoke;
    };
    const Phase phases[] = {
        {"cruising", [this] { Cruise(); }, true, false},
        {"drifting", [this] { _tire->Movement()->SetInput({1, 0}, true); }, true, true},
        {"in the air",
         [this] {
             // The drift input stays set through the flight. That is why the next phase, after
             // landing, expects smoke again.
             _tire->Movement()->AddForce({0, 6, 0}, ForceMode::VelocityChange);
             RunFor(0.05);  // the frame of the take-off still raises some
         },
         false, false},
        {"landed", [this] { RunFor(1.2); }, true, true},
        {"carried",
         [this] {
             _tire->SetIsFrozen(true);
             // The move takes 0.5 seconds and the count 0.4, so the tire is in motion the whole
             // time it is watched and still must raise nothing.
             Tweens::Move(_tire->GetTransform(), _tire->Position() + Vector3(0, 0, 6), 0.5f);
         },
         false, false},
        {"rolling again",
         [this] {
             Launch();
             // The input is cleared after the launch, since a frozen tire would ignore it.
             // Otherwise the old drift would go on making smoke.
             Hold({0, 0}, false, 2.5);
         },
         true, false},
        {"sliding to a stop after its death", [this] { _tire->Die(); }, true, false},
    };
    for (const auto& [name, start, raisesDust, raisesSmoke] : phases) {
        start();
        const auto [dust, smoke] = RaisedIn(0.4);
        EXPECT_EQ(dust > 0, raisesDust) << name << ": " << dust << " puffs of dust";
        EXPECT_EQ(smoke > 0, raisesSmoke) << name << ": " << smoke << " puffs of smoke";
    }
}

}
