/*
 * Puts road objects in the way of a tire on a plain, such as obstacles, riders, coins, scenery and
 * accidents, and checks what they do to each other. The fixture first prepares the shared pools
 * and binds the obstacle pool as a service, so that objects spawned later can find it. What is
 * gone has been switched off, not destroyed, so the tests ask whether an object is active and may
 * keep references to it. The tire's hits on obstacles and riders are counted in _hits.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/Rigidbody.h"
#include "GameCore/Creatures/CreatureDataType.h"
#include "GameCore/Creatures/CreatureLauncher.h"
#include "GameCore/Level/Environment/EnvironmentDetector.h"
#include "GameCore/Level/Obstacles/ObstaclePart.h"
#include "GameCore/Level/Obstacles/ObstaclesCreator.h"
#include "GameCore/Level/Obstacles/ObstaclesDetector.h"
#include "GameCore/Level/RoadAccidents/AccidentActions.h"
#include "GameCore/Level/RoadAccidents/RoadAccidentZone.h"
#include "GameCore/PickUps/PickUpCreator.h"
#include "GameCore/PickUps/PickUpDetector.h"
#include "GameCore/PickUps/PickUpSpawnPoint.h"
#include "GameCore/Tire/TireRig.h"
#include "GameCore/VFX/InstancedParticlesPlayer.h"
#include "Support/Allocations.h"

using namespace Engine;
using namespace Tolvane2;
using namespace Tolvane2::Creatures;
using namespace Tolvane2::Level::Obstacles;
using namespace Tolvane2::Level::RoadAccidents;
using namespace Tolvane2::PickUps;

namespace {

/// The tire on a plain, with the pools of all that it can meet.
class RoadObjectsTest : public Testing::TireRig {
protected:
    RoadObjectsTest() {
        const auto particles = FindComponent<VFX::InstancedParticlesPlayer>();
        particles->Initialize();
        _creator = Spawn<ObstaclesCreator>(R"({"prefab": "Prefabs/Services/Obstacles.json"})");
        _creator->Initialize();
        Services().BindInstance<IObstaclesCreator>(_creator);

        _pickUps = Spawn<PickUpCreator>(R"({"PickUpCreator": {"_allGamePickUps": {"GamePickUpsData":
            {"_pickUpPrefabs": ["Prefabs/PickUps/Coin.json"]}}}})");
        _pickUps->Construct(particles);
        _pickUps->Initialize();

        _tire->GetObstaclesDetector()->ObstacleDetected.Add(this, [this] { ++_hits; });
    }

    /// On a road that runs along Z, this many metres ahead of the tire.
    template <class T>
    T& Place(std::string_view prefab, float ahead) {
        // The distance counts from where the tire is at the time of the call. Doubled braces are
        // literal ones for fmt; the plain pairs take the prefab and its Z, for example 120 for a
        // tire at 112 and a crate 8 m ahead.
        return Spawn<T>(
            fmt::format(R"({{"SplineContainer": {{"splines": [[[0, 0, 0], [0, 0, 800]]]}}, "SplineLayout": {{}},
            "children": [{{"prefab": "Prefabs/{}.json", "position": [0, 0, {}]}}]}})",
                        prefab, _tire->Position().z + ahead));
    }

    Creature& LaunchBiker(Vector3 position, float lifeTime = 20) {
        return _creator->LaunchCreature(Assets::Load<CreatureDataType>("Data/Riders/Biker.json"), position,
                                        Quaternion(), lifeTime, nullptr);
    }

    static bool IsOn(const Component& component) { return component.GetSceneObject().IsActiveInHierarchy(); }

    Ref<ObstaclesCreator> _creator;
    Ref<PickUpCreator> _pickUps;
    int _hits = 0;
};

TEST_F(RoadObjectsTest, ASmashBrakesTheTireAndThrowsTheFragmentsAhead) {
    Cruise();
    const Obstacle& crate = Place<Obstacle>("Obstacles/Crate", 8);
    const float before = Speed();
    float after = 0;
    // The speed is taken at the moment of the hit, before later frames can change it. Adding a
    // second listener for the same owner leaves the fixture's counter in place.
    _tire->GetObstaclesDetector()->ObstacleDetected.Add(
        this, [&] { after = glm::length(_tire->Movement()->RigidBody()->Velocity()); });

    ASSERT_TRUE(RunUntil([&] { return _hits == 1; }, 1));
    EXPECT_FALSE(IsOn(crate));
    EXPECT_NEAR(before - after, crate.SlowForce() * _tire->MassProperty()->ObstacleSlowMultiplier(), 0.2f);
    const auto parts = FindComponents<ObstaclePart>();
    EXPECT_THAT(parts, SizeIs(5));
    // Fragments must outrun the speed the tire had before it braked, or it would drive into them.
    for (const auto& part : parts) EXPECT_GT(part->GetComponent<Rigidbody>()->Velocity().z, before);

    RunFor(3);
    EXPECT_THAT(FindComponents<ObstaclePart>(), IsEmpty());
    EXPECT_EQ(_hits, 1);
}

TEST_F(RoadObjectsTest, ADeadTireLeavesAnObstacleStanding) {
    Cruise();
    const Obstacle& crate = Place<Obstacle>("Obstacles/Fence", 3);
    _tire->Die();
    ASSERT_TRUE(RunUntil([&] { return _tire->Position().z > crate.Position().z; }, 1));
    EXPECT_TRUE(IsOn(crate));
    EXPECT_EQ(_hits, 0);
}

TEST_F(RoadObjectsTest, EveryBreakableHasFragmentsAndASoundAndTheRingNeverGrows) {
    for (const auto& file : std::filesystem::directory_iterator(Assets::FullPath("Prefabs/Obstacles"))) {
        if (file.is_directory()) continue;
        SCOPED_TRACE(file.path().stem());
        // Fragments of the obstacle before are switched off first, so the count of at least 5
        // belongs to this one.
        for (const auto& part : FindComponents<ObstaclePart>()) part->GetSceneObject().SetActive(false);
        Obstacle& obstacle = Place<Obstacle>("Obstacles/" + file.path().stem().string(), 20);
        obstacle.Shutter(obstacle.Position(), FORWARD, FORWARD);
        EXPECT_GE(FindComponents<ObstaclePart>().size(), 5u);
        EXPECT_TRUE(obstacle.HitSound());
    }
    // Counting inactive parts too shows the size of the ring, which has to reuse its parts.
    EXPECT_THAT(FindComponents<ObstaclePart>(true), SizeIs(ObstaclesCreator::PARTS_COUNT));
}

TEST_F(RoadObjectsTest, ASmashAllocatesNothing) {
    Cruise();
    // The first smash gets one-time allocations out of the way, the second is measured. The tire
    // must reach 90 m after 3.5 s but within 5.5 s, which takes an average of roughly 16 to 26
    // m/s, so a new cruising speed needs new distances.
    Place<Obstacle>("Obstacles/Crate", 10);
    Place<Obstacle>("Obstacles/Barrel", 90);
    RunFor(3.5);
    ASSERT_EQ(_hits, 1);
    EXPECT_EQ(Testing::CountAllocations([&] { RunFor(2); }), 0);
    EXPECT_EQ(_hits, 2);
}

TEST_F(RoadObjectsTest, ALaunchedRiderIsCaughtReportedOnceAndSlowsTime) {
    CreatureLauncher& launcher = Place<CreatureLauncher>("Riders/BanditLauncher", 40);
    launcher.Construct(_creator, nullptr, 0);
    launcher.Initialize();
    int kills = 0;
    int sightings = 0;
    // Adding the number of riders alive checks two things at once: 1 means one event raised while
    // the rider was still listed. A second such event would give 2, and one raised after its
    // removal adds 0.
    launcher.CreatureKilled.Add(this, [&] { kills += static_cast<int>(_creator->AliveCreatures().size()); });
    _tire->CreatureSlowTimeDetector()->DetectedCreature.Add(this, [&] { ++sightings; });

    Launch();
    ASSERT_TRUE(RunUntil([&] { return !_creator->AliveCreatures().empty(); }));
    Creature& rider = *_creator->AliveCreatures().front();
    EXPECT_TRUE(rider.GetAudioSource()->IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return _hits == 1; }, 9));
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(sightings, 1);
    EXPECT_THAT(_creator->AliveCreatures(), IsEmpty());
    // Riders are used again, so a listener left behind would also answer for the next ride.
    EXPECT_EQ(rider.Shuttered.SubscribersCount(), 0);
    EXPECT_LT(Time::TimeScale(), 0.6f);
    RunFor(3.1);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(RoadObjectsTest, ARiderLandsRidesOutAHitchAndLeavesOnTime) {
    Creature& rider = LaunchBiker({20, 3, 0}, 3);
    rider.SetOscillationVelocityEnabled(false);
    rider.SetCurrentVelocity(10);
    RunFor(2);
    EXPECT_LT(glm::distance(rider.Position(), Vector3(20, 0.5f, 20)), 0.3f);

    const float before = rider.Position().z;
    // One frame of 0.2 s would carry the rider 2 m at 10 m/s; the step is to be cut to
    // MAX_DELTA_TIME.
    Step(1, 0.2);
    EXPECT_NEAR(rider.Position().z - before, 10 * Creature::MAX_DELTA_TIME, 0.01f);

    RunFor(1);
    EXPECT_FALSE(IsOn(rider));
    // The pool hands out the same rider again, and the oscillation switched off above must be back
    // on.
    EXPECT_EQ(&LaunchBiker({20, 0, 0}), &rider);
    EXPECT_TRUE(rider.OscillationVelocityEnabled());
}

TEST_F(RoadObjectsTest, AJumpRampThrowsARider) {
    Spawn(R"({"prefab": "Prefabs/Road/JumpRamp.json", "position": [20, 0, 10]})");
    const Creature& rider = LaunchBiker({20, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return rider.Position().z > 21; }));
    EXPECT_GT(rider.Position().y, 1.2f);
    RunFor(2);
    EXPECT_NEAR(rider.Position().y, 0.5f, 0.05f);
}

TEST_F(RoadObjectsTest, ARiderThatRunsIntoADestroyerIsNoKill) {
    Spawn(R"({"position": [20, 0, 10], "BoxCollider": {"isTrigger": true, "size": 3}, "ObstaclesDestroyer": {}})");
    Creature& rider = LaunchBiker({20, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !IsOn(rider); }, 2));
    EXPECT_FALSE(rider.InvokeShuttered());
    EXPECT_THAT(_creator->AliveCreatures(), IsEmpty());
    EXPECT_TRUE(LaunchBiker({40, 0, 0}).InvokeShuttered());
}

TEST_F(RoadObjectsTest, APointDropsItsCoinToTheGroundAndForgetsItOnceCollected) {
    auto& near = Spawn<PickUpSpawnPoint>(R"({"position": [0, 3, 10], "PickUpSpawnPoint": {}})");
    auto& high =
        Spawn<PickUpSpawnPoint>(R"({"position": [0, 3, 90], "PickUpSpawnPoint": {"_spawnAtThisExactPoint": true}})");
    near.CreatePickUp(_pickUps);
    const Ref<PickUp> coin = FindComponent<PickUp>();
    EXPECT_NEAR(coin->GetTransform().Position().y, 1, 0.01f);
    EXPECT_NEAR(FindComponent<FakeShadow>()->GetTransform().Position().y, 0.1f, 0.01f);

    int collected = 0;
    _tire->GetPickUpDetector()->PickUpDetected.Add(this, [&] { ++collected; });
    Cruise();
    EXPECT_EQ(collected, 1);

    // The second point gets the coin just collected, as the pool has it free again. If the first
    // point still remembered it, its despawn would remove a coin that now belongs to the other.
    high.CreatePickUp(_pickUps);
    near.DespawnPickUp();
    EXPECT_TRUE(IsOn(*coin));
    EXPECT_EQ(coin->GetTransform().Position().y, 3);
    high.DespawnPickUp();
    EXPECT_FALSE(IsOn(*coin));

    _pickUps->CreatePickUp(PickUpType::StarCoin, {900, 1, 0});
    EXPECT_FALSE(FindComponent<FakeShadow>());
    EXPECT_THROW(_pickUps->CreatePickUp(PickUpType::Shield, {}), std::invalid_argument);
}

TEST_F(RoadObjectsTest, SceneryReactsByItsTagAndTheTiresSpeed) {
    const auto table =
        Assets::Load<Level::Environment::EnvironmentImpactDataContainer>("Data/Effects/EnvironmentImpacts.json");
    SceneObject& puddle = Spawn(R"({"prefab": "Prefabs/Road/Forest/Puddle.json", "position": [0, 0, 30]})");
    // Speed is the second argument: at 2 the puddle does nothing, at 3 it reacts at a reduced
    // scale, and at cruising speed the scale is 1.
    EXPECT_EQ(table->TryGetImpactDataFor(puddle, 2), nullptr);
    EXPECT_LT(table->TryGetImpactDataFor(puddle, 3)->Scale(), 1);

    std::vector<float> scales;
    _tire->EnvironmentImpactDetector()->DetectedEnvironmentImpact.Add(
        this, [&](const Level::Environment::TagImpactData& impact) { scales.push_back(impact.Scale()); });
    Cruise();
    EXPECT_THAT(scales, ElementsAre(1));
}

TEST_F(RoadObjectsTest, WhatCrossesTheRoadSmashesItsTargetAndIsGoneBeforeTheTireArrives) {
    Cruise();
    for (const std::string name : {"RollingLog", "Rockfall", "RollingBoulder", "RollingSnowball", "RunawayTruck"}) {
        SCOPED_TRACE(name);
        const auto& zone = Place<RoadAccidentZone>("Accidents/" + name, 60);
        // The mover starts inactive, so the search has to include inactive children; it is done
        // when it switches off again. Meanwhile the tire has to stay more than 5 m short of the
        // target.
        const auto mover = zone.GetComponentInChildren<AccidentActivator>(true);
        const auto target = zone.GetComponentInChildren<Obstacle>();
        ASSERT_TRUE(RunUntil([&] { return IsOn(*mover); }, 1));
        ASSERT_TRUE(RunUntil([&] { return !IsOn(*mover); }, 3));
        EXPECT_FALSE(IsOn(*target));
        EXPECT_LT(_tire->Position().z, target->Position().z - 5);
    }
    EXPECT_EQ(_hits, 0);
}

TEST_F(RoadObjectsTest, KegsBlowUpAndATreeFallsAcrossTheRoad) {
    const auto& kegs = Place<RoadAccidentZone>("Accidents/PowderKegs", 60);
    const auto tree = Place<RoadAccidentZone>("Accidents/FallingTree", 100).GetComponentInChildren<Obstacle>();
    Launch();
    ASSERT_TRUE(RunUntil([&] { return _tire->Position().z > 85; }));
    EXPECT_FALSE(kegs.GetComponentInChildren<Obstacle>());
    // The up vector has tipped to -X, within about 26 degrees of lying flat, before the tire comes
    // to the tree at 100 m.
    EXPECT_LT(tree->GetTransform().Up().x, -0.9f);
}

TEST_F(RoadObjectsTest, AZonePlaysOnceAndAPathNeverStalls) {
    auto& zone = Spawn<RoadAccidentZone>(R"({
        "RoadAccidentZone": {"_actions": [".:SetActiveAction", ".:MoveBySplineAccident", ".:PlaySoundAtPlayerAccident"]},
        "SetActiveAction": {"_target": "Cart", "_actionType": "FlipActiveDisable"}, "PlaySoundAtPlayerAccident": {},
        "SplineContainer": {"splines": [[[5, 0, 0], [15, 0, 0]]]},
        "MoveBySplineAccident": {"_moveTarget": "Cart", "_spline": ".", "_speedCurve": [[0, 0]]},
        "children": [{"name": "Cart", "active": false}]})");
    const Transform& cart = zone.GetTransform().Child(0);
    RunFor(1);
    EXPECT_FLOAT_EQ(cart.Position().x, 5);

    // The start without a tire is the one that counts, and it logs the line once. Were the second
    // start played too, the flip action would switch the cart off again.
    zone.StartAccidentWithoutTire();
    zone.StartAccident(*_tire);
    RunFor(2);
    EXPECT_TRUE(IsOn(cart));
    // Though the speed curve is zero throughout, the cart creeps on at 0.1 m a second: 5 + 2 * 0.1
    // = 5.2.
    EXPECT_NEAR(cart.Position().x, 5.2f, 0.02f);
    EXPECT_EQ(CountLogged("accident wasn't activated by tire!"), 1);
}

}
