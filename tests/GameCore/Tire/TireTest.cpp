/*
 * Drives the tire over the rig's road and checks its steering, jumps, impacts, distances, life,
 * income, sounds and looks through its public parts. Most tests begin with Cruise, which brings
 * the tire to a steady speed near 20, then change one thing and compare the outcome with a
 * tolerance. Event handlers are attached before the action they observe, and record into local
 * vectors that the test reads at the end.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Render/Material.h"
#include "GameCore/Tire/Services/TireLifeService.h"
#include "GameCore/Tire/Sounds/TireSounds.h"
#include "GameCore/Tire/TireRig.h"
#include "GameCore/Tire/TireSaveData.h"
#include "GameCore/Tire/Visual/TireVisual.h"
#include "Support/Allocations.h"

using namespace Engine;
using namespace Tolvane2::Tires;

namespace {

class TireTest : public Testing::TireRig {
protected:
    /// Degrees between the axle and the level.
    float Lean() const { return std::abs(Angle(_tire->Movement()->UnrotatedRight(), UP) - 90); }

    // Measures in game time from the moment of the call. If the tire outlives the 40 seconds, the
    // expectation fails and the result is about 40.
    double SecondsUntilDeath() {
        const double start = Time::GameTime();
        EXPECT_TRUE(RunUntil([this] { return _tire->IsDead(); }, 40));
        return Time::GameTime() - start;
    }
};

TEST_F(TireTest, CruisesStraightOnTheGroundWithoutAllocating) {
    Cruise();
    EXPECT_EQ(Testing::CountAllocations([this] { RunFor(2); }), 0);
    EXPECT_NEAR(Speed(), 20, 0.4);
    EXPECT_NEAR(Course(), 0, 0.5);
    // The run starts at z = 0 and goes straight, so the length of the path and the z coordinate
    // should agree.
    EXPECT_NEAR(_tire->LocalDistanceCalculator().TraveledDistance(), _tire->Position().z, 0.5);
    EXPECT_EQ(_tire->LocalDistanceCalculator().AirTraveledDistance(), 0);
}

TEST_F(TireTest, ATurnKeepsTheSpeedAndADriftTradesItForASharperOne) {
    Cruise();
    // The input is deliberately out of range: 1.5 has to come back as 1.
    Hold({1.5f, 0}, false, 1);
    EXPECT_EQ(_tire->Movement()->CurrentInput(), Vector2(1, 0));
    EXPECT_NEAR(Course(), 23, 5);
    EXPECT_GT(Speed(), 18);

    Hold({0, 0}, false, 2);
    // The earlier turn may have left the tire on a slanted course, so the drift is measured
    // against the course just before it. In 0.75 seconds it must turn more than 55 degrees, where
    // the plain turn made about 23 in a whole second.
    const float course = Course();
    Hold({-1, 0}, true, 0.75);
    EXPECT_LT(Course() - course, -55);
    EXPECT_LT(Speed(), 12);
    EXPECT_GT(_tire->LocalDistanceCalculator().DriftTraveledDistance(), 8);
}

TEST_F(TireTest, TheJoystickDriftsByItsOwnDirection) {
    TireMovement& movement = *_tire->Movement();
    // With this input type the drift flag has no effect, and the vertical axis decides. Below, {1,
    // 0} with the flag set does not drift, while a y of -0.9 without it does, and a y of 0 ends
    // the drift.
    movement.SetInputType(TireInputType::Old);
    movement.SetInput({1, 0}, false);
    EXPECT_EQ(movement.CurrentInput(), Vector2(0)) << "frozen";

    Cruise();
    Hold({1, 0}, true, 0.1);
    EXPECT_FALSE(movement.IsDrifting());
    Hold({0.05f, -0.9f}, false, 0.1);
    EXPECT_NEAR(movement.DriftPower(), 0.336, 0.001);
    Hold({0.05f, 0}, false, 0.1);
    EXPECT_FALSE(movement.IsDrifting());
}

TEST_F(TireTest, WildSteeringNeverThrowsItOver) {
    Cruise();
    for (int turn = 0; turn < 30; ++turn) {
        // Sides alternate each turn, and turns 0, 1, 7, 8, 14, 15 and so on are drifts. As 7 is
        // odd, a pair of drifts begins now on the right, now on the left. The lean is read at the
        // end of each hold.
        Hold({turn % 2 == 0 ? 1 : -1, 0}, turn % 7 < 2, Random::Range(0.2f, 0.7f));
        ASSERT_LT(Lean(), 45) << "turn " << turn;
    }
}

TEST_F(TireTest, TakesTheSamePathAndStandsStillOnScreenAtEveryFrameRate) {
    std::vector<Vector3> ends;
    for (const int rate : {30, 60, 144}) {
        // The fixture's constructor has already built one world, so each rate clears it and builds
        // its own. Build also refreshes the tire and camera references used below.
        Restart();
        Build();
        Launch();
        Step(3 * rate, 1.0 / rate);
        const float height = _cameras->WorldToViewportPoint(_tire->Position()).y;
        // Frames alternate between 0.7 and 1.3 of their normal length. The counts of 10, 20 and 48
        // are even, so the uneven stretch lasts a third of a second at each rate and the end
        // points stay comparable.
        for (int frame = 0; frame < rate / 3; ++frame) {
            Step(1, (frame % 2 == 0 ? 0.7 : 1.3) / rate);
            ASSERT_NEAR(_cameras->WorldToViewportPoint(_tire->Position()).y, height, 0.004) << rate;
        }
        _tire->Movement()->SetInput({1, 0}, false);
        Step(2 * rate, 1.0 / rate);
        ends.push_back(_tire->Position());
    }
    // The run at 60 frames a second, at index 1, is the yardstick for the other two.
    for (const Vector3& end : ends) EXPECT_LT(glm::distance(end, ends[1]), 1.5);
}

TEST_F(TireTest, AJumpIsReportedOnceWithItsAirTime) {
    Cruise();
    std::vector<float> flights;
    _tire->Movement()->GetGroundChecker()->LandedWithTime.Add(this,
                                                              [&](Vector3, float time) { flights.push_back(time); });
    _tire->Movement()->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    RunFor(2);
    // One matcher means exactly one landing, so a bounce reported as a second flight would fail
    // here. At 20 units a second, 0.95 seconds in the air also gives the 19 units expected below.
    EXPECT_THAT(flights, ElementsAre(FloatNear(0.95f, 0.1f)));
    EXPECT_NEAR(_tire->LocalDistanceCalculator().AirTraveledDistance(), 19, 2);
}

TEST_F(TireTest, ASuddenStopIsAnImpactButADriftIsNot) {
    Cruise();
    std::vector<float> impacts;
    _tire->GetCollisionDetector()->ImpactDetected.Add(this,
                                                      [&](Tire&, float strength) { impacts.push_back(strength); });
    // Taking 4 off the forward speed at once should be reported as an impact of strength 4. The
    // pause lets the tire regain its speed, and the drift that follows slows it gradually and must
    // add no second entry.
    _tire->Movement()->AddForce({0, 0, -4}, ForceMode::VelocityChange);
    RunFor(2);
    Hold({1, 0}, true, 1);
    EXPECT_THAT(impacts, ElementsAre(FloatNear(4, 0.5f)));
}

TEST_F(TireTest, BeingCarriedIsNotDistanceAndOnlyTheLegRestartsAtALaunch) {
    Cruise();
    const float before = _tire->GetDistanceCalculator().TraveledDistance();
    // The tire is carried in two ways while frozen, by TeleportTo and by moving its transform
    // directly. Neither may count, neither for the leg, which the launch restarts, nor for the
    // total, which keeps its earlier value.
    _tire->SetIsFrozen(true);
    _tire->TeleportTo({0, 0.5f, 200}, Quaternion());
    _tire->GetTransform().SetPosition({0, 0.5f, 300});
    Launch();
    Step(3);
    EXPECT_LT(_tire->LocalDistanceCalculator().TraveledDistance(), 1);
    EXPECT_NEAR(_tire->GetDistanceCalculator().TraveledDistance(), before, 1);
}

TEST_F(TireTest, RunsOutOfLifeFallsOnItsSideAndRollsAgainWhenRevived) {
    auto& life = CreateObject("Life").AddComponent<Properties::TireLifeService>();
    // The service needs its tire before Initialize, and both come before the launch so that it
    // follows the whole run.
    life.Construct(_tire);
    life.Initialize();
    _tire->MassProperty()->SetLevel(5, 0);
    Launch();
    // Dividing by the multiplier cancels the scaling of damage by mass. With 30 seconds left and a
    // multiplier of 0.5 the hit would be 52, which costs 26 and leaves 4.
    life.TakeHit((life.TireLifeTimeLeftWithoutDecoy() - 4) / _tire->MassProperty()->DamageLifeMultiplier());
    EXPECT_NEAR(life.TireLifeTimeLeftWithoutDecoy(), 4, 0.001f);

    // The 4 seconds leave out the decoy life, so death comes well after them, between 10 and 13
    // seconds.
    EXPECT_NEAR(SecondsUntilDeath(), 11.5, 1.5);
    RunFor(3);
    EXPECT_GT(Lean(), 85);
    const Ref<Animator> face = _tire->GetComponentInChildren<Animator>();
    EXPECT_EQ(face->CurrentState(), "Dizzy");
    EXPECT_EQ(life.TireLifeTimeLeft(), 0);

    // The tire lies on its side, so it is lifted by one unit and set upright before it is revived.
    // Nothing here unfreezes or launches it: Revive alone has to get it rolling again.
    _tire->SetIsFrozen(true);
    _tire->TeleportTo(_tire->Position() + UP, Quaternion());
    _tire->RestoreAllValues();
    _tire->Revive();
    RunFor(4);
    EXPECT_NEAR(Speed(), 20, 0.5);
    EXPECT_LT(Lean(), 10);
    EXPECT_EQ(face->CurrentState(), "Default");
}

TEST_F(TireTest, DiesAboveTheVoidAtAnySpeedUnlessItIsADummy) {
    // At x = 500 the tire is beside the road, with nothing under it.
    _tire->TeleportTo({500, 0, 0}, Quaternion());
    Launch();
    EXPECT_TRUE(_tire->IsDriven());
    _tire->SetIsInDummyMode(true);
    // Six seconds is longer than the fall that kills a normal tire. The 5 seconds measured below
    // begin when dummy mode ends, so time spent as a dummy must not count.
    RunFor(6);
    _tire->Die();
    EXPECT_TRUE(_tire->IsAlive());
    EXPECT_FALSE(_tire->IsDriven());
    _tire->SetIsInDummyMode(false);
    EXPECT_TRUE(_tire->IsDriven());
    EXPECT_NEAR(SecondsUntilDeath(), 5, 0.1);
    EXPECT_FALSE(_tire->IsDriven());
}

TEST_F(TireTest, LevelsSetLifeMassIncomeAndPrices) {
    TireSaveData saved;
    saved.LifeLevel = 3;
    saved.AdditionalLifeLevels = -1;
    saved.MassLevel = 150;
    saved.MoneyLevel = 2;
    // Life uses 3 - 1 = 2 levels. Income adds the 40 passed here to its own 2 and multiplies by 42
    // levels, but its price grows with the 2 saved ones.
    _tire->LoadStatLevels(40, saved);

    const auto& life = *_tire->LifeProperty();
    const auto& lifeData = *life.LifeData();
    const float seconds = lifeData.InitialLifeTime() + 2 * lifeData.AddToLifePerLevel();
    EXPECT_FLOAT_EQ(life.TotalLifeTimeWithoutDecoy(), seconds);
    EXPECT_FLOAT_EQ(life.CalculateMotorVelocityBasedOnTime(seconds, 20), 20);
    // The motor keeps its full 20 until the normal life is used up. Halfway through the decoy time
    // it is down to half, 10.
    EXPECT_FLOAT_EQ(life.CalculateMotorVelocityBasedOnTime(seconds + lifeData.DecoyLifeTime() / 2, 20), 10);
    EXPECT_EQ(_tire->MassProperty()->ObstacleSlowMultiplier(), 0);
    const auto& incomeData = *_tire->IncomeProperty()->IncomeData();
    EXPECT_FLOAT_EQ(_tire->IncomeProperty()->TotalMoneyMultiplier(),
                    1 + 42 * incomeData.AddToMoneyMultiplierPerLevel());
    EXPECT_EQ(_tire->IncomeProperty()->Price(), incomeData.BasePrice() + 2 * incomeData.AddToPricePerLevel())
        << "hidden levels are free";
}

TEST_F(TireTest, IncomeRoundsEachDistanceToEvenBeforeMultiplying) {
    DistanceCalculator distances(_tire);
    distances.Initialize();
    _tire->GetTransform().SetPosition({75, 40, 100});
    distances.UpdateDistance();
    OverwriteFromJson(*_tire->IncomeProperty()->IncomeData(), R"({"_addToMoneyMultiplierPerLevel": 0.1})");
    // Ten levels at 0.1 give a multiplier of 1 + 10 * 0.1 = 2. It applies after the coins and the
    // rounded distance incomes are summed, so the results are 2 * 15 = 30 and 2 * 21 = 42.
    _tire->IncomeProperty()->SetLevel(10, 0);

    EXPECT_EQ(_tire->IncomeProperty()->CalculateTotalMoney(false, 3, distances), 2 * (3 + 12));
    EXPECT_EQ(_tire->IncomeProperty()->CalculateTotalMoney(true, 3, distances), 2 * (3 + 12 + 6));
}

TEST_F(TireTest, ItsLoopsSoundOnlyWhileItRollsDriftsOrIsFast) {
    // Lists the looping sources that can be heard. One that plays at volume 0 is left out, and the
    // names come in the order of the search, which ElementsAre also checks.
    const auto loops = [this] {
        std::vector<std::string> names;
        for (const auto& source : _tire->GetTireSounds()->GetComponentsInChildren<AudioSource>())
            if (source->Loop() && source->IsPlaying() && source->Volume() > 0) names.push_back(source->Name());
        return names;
    };
    EXPECT_THAT(loops(), IsEmpty());
    Cruise();
    EXPECT_THAT(loops(), ElementsAre("Roll", "Wind"));
    Hold({1, 0}, true, 0.3);
    EXPECT_THAT(loops(), ElementsAre("Roll", "Drift", "Wind"));
    _tire->Movement()->AddForce({0, 6, 0}, ForceMode::VelocityChange);
    // The drift flag is still set, but the tire is in the air, so the roll and drift loops must
    // fall silent and leave the wind.
    Hold({0, 0}, true, 0.5);
    EXPECT_THAT(loops(), ElementsAre("Wind"));
    Hold({0, 0}, false, 1.5);
    EXPECT_THAT(loops(), ElementsAre("Roll", "Wind"));
    _tire->Die();
    RunFor(4);
    EXPECT_THAT(loops(), IsEmpty());
}

TEST_F(TireTest, ShowsEmotionsOnlyOnTheRampAndFlashesForAnUpgrade) {
    TireVisual& visual = *_tire->Visual();
    const Animator& animator = *visual.GetComponentInChildren<Animator>();
    visual.PlayLaunchAnimation();
    // After the launch animation an emotion is ignored. The same call works once the transition to
    // the camera has been played.
    visual.PlayEmotion(TireEmotion::Fury);
    RunFor(1);
    EXPECT_EQ(animator.CurrentState(), "Default");
    visual.PlayToCameraTransitionAnimation();
    visual.PlayEmotion(TireEmotion::Fury);
    Step();
    EXPECT_EQ(animator.CurrentState(), "Fury");

    // Raising a level sets off the flash: the red glow is above 0.5 after half a second and
    // exactly black again by 1.2 seconds.
    _tire->LifeProperty()->SetLevel(1, 0);
    RunFor(0.5);
    EXPECT_GT(visual.MainMaterial().GetColor("_EmissionColor").r, 0.5);
    RunFor(0.7);
    EXPECT_EQ(visual.MainMaterial().GetColor("_EmissionColor"), BLACK);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

}
