/*
 * Runs bodies, colliders, triggers and queries through the physics world and compares them with
 * hand-computed results. Most tests advance by Steps, which makes one physics step per frame,
 * while those about display or speed use ordinary frames that don't line up with the physics
 * steps. Trigger tests give objects a TriggerListener, which writes into a diary shared by the
 * world; Heard reads and empties it. Query tests ask straight after moving things, without a step
 * in between.
 */
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Support/Allocations.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

/// Writes "Own+Other" for each entry and "Own-Other" for each exit.
class TriggerListener final : public Component {
public:
    // One diary serves all the listeners of a world, so it also records the order between them.
    struct Diary final : Object {
        std::vector<std::string> lines;
    };
    // Runs after the entry is written, so a test can change the world in the middle of the
    // reports.
    Action onEnter;

    void OnTriggerEnter(Collider& other) override {
        World::Get<Diary>().lines.push_back(Name() + "+" + other.Name());
        if (onEnter) onEnter();
    }
    void OnTriggerExit(Collider& other) override { World::Get<Diary>().lines.push_back(Name() + "-" + other.Name()); }
};

class PhysicsTest : public Testing::WorldTest {
protected:
    // The type must be registered before a test spawns an object whose text names it.
    PhysicsTest() { Types().Add<TriggerListener>(); }

    // The frame is a hair longer than the 0.02 s physics step, so rounding can't leave a frame
    // without its step.
    void Steps(int count) { Step(count, 0.02000001); }
    // Emptying the diary on each read lets the next check cover only what came after.
    static std::vector<std::string> Heard() { return std::exchange(World::Get<TriggerListener::Diary>().lines, {}); }
    // The box is 2 high and centered at -1, which puts its top at y = 0.
    static void SpawnFloor() {
        Spawn(R"({"position": [0, -1, 0], "layer": "Road", "BoxCollider": {"size": [400, 2, 400]}})");
    }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) <= tolerance;
}

TEST_F(PhysicsTest, ForcesActForOneStepByTheirMode) {
    auto& body = Spawn<Rigidbody>(R"({"SphereCollider": {}, "Rigidbody":
        {"mass": 4, "inertia": [1, 2, 2], "useGravity": false, "angularDamping": 0, "maxAngularSpeed": 3}})");
    // With 100 on a mass of 4, Force gives 100 / 4 * 0.02 = 0.5, Acceleration 100 * 0.02 = 2,
    // Impulse 100 / 4 = 25 and VelocityChange 100. Two steps are made, so a force that was kept
    // for the second one would show up doubled.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.5f},
                                                 {ForceMode::Acceleration, 2},
                                                 {ForceMode::Impulse, 25},
                                                 {ForceMode::VelocityChange, 100}};
    for (const auto& [mode, speed] : cases) {
        body.SetVelocity({});
        body.AddForce(RIGHT * 100.0f, mode);
        Steps(2);
        EXPECT_NEAR(body.Velocity().x, speed, 1e-3f);
    }

    // The lever of 1 makes a torque of 100 about the up axis, where the inertia is 2: 100 / 2 *
    // 0.02 = 1.
    body.AddForceAtPosition(RIGHT * 100.0f, body.Position() + FORWARD);
    Steps(1);
    EXPECT_THAT(body.AngularVelocity(), IsNear(UP, 1e-3f));
    // This would add 1000 / 2 * 0.02 = 10, but the body's maximum of 3 caps it.
    body.AddTorque(UP * 1000.0f);
    Steps(1);
    EXPECT_THAT(body.AngularVelocity(), IsNear(UP * 3.0f, 1e-3f));
    EXPECT_THROW(body.AddForce(Vector3(NAN)), std::invalid_argument);
}

TEST_F(PhysicsTest, BodiesAreShownMovingEvenlyAndCanBeTeleportedAndFrozen) {
    auto& body = Spawn<Rigidbody>(R"({"SphereCollider": {}, "Rigidbody": {"useGravity": false}})");
    Transform& transform = body.GetTransform();
    body.SetVelocity(FORWARD * 30.0f);
    Step(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = transform.Position().z;
        Step();
        // At speed 30 each sixtieth of a second must show 0.5, although physics steps come only
        // every 0.02 s and fall unevenly on the frames.
        EXPECT_NEAR(transform.Position().z - before, 0.5f, 1e-3f);
    }

    transform.SetPosition({100, 0, 0});
    Steps(5);
    // Writing the transform moves the body but keeps its velocity: five steps of 0.02 s at 30 add
    // 3.
    EXPECT_THAT(body.Position(), IsNear(Vector3(100, 0, 3), 1e-3f));

    body.SetIsKinematic(true);
    // The rotation comes from the teleport and the position from the later write to the transform,
    // and both must hold. The body must then stay put as a dynamic one, with no speed left from
    // before or gained by the move.
    body.Teleport(UP, Euler(0, 90, 0));
    transform.SetPosition(UP * 2.0f);
    Steps(1);
    body.SetIsKinematic(false);
    Steps(5);
    EXPECT_THAT(transform.Position(), IsNear(UP * 2.0f, 1e-4f));
    EXPECT_THAT(transform.Forward(), IsNear(RIGHT, 1e-4f));
}

TEST_F(PhysicsTest, EveryShapeComesToRestOnTrianglesAtItsOwnHeight) {
    Spawn(R"({"position": [0, -1, 0], "scale": [20, 2, 20], "MeshCollider": {"mesh": "Cube"}})");
    // Each height is how far the origin lies above the shape's lowest point. The sphere of radius
    // 0.5 at scale 2 gives 1, the box whose center is 3 up gives 0.5 - 3 = -2.5, and the pair of
    // boxes 1 below the origin gives 1.5. The mesh may rest slightly above half its height of 0.4.
    const std::pair<const char*, float> cases[] = {
        {R"("SphereCollider": {}, "scale": 2)", 1},
        {R"("BoxCollider": {"center": [0, 3, 0]})", -2.5f},
        {R"("CapsuleCollider": {"axis": "Z", "radius": 0.3})", 0.3f},
        {R"("CylinderCollider": {"height": 0.3})", 0.15f},
        {R"("MeshCollider": {"mesh": "Cube"}, "scale": [1, 0.4, 1])", 0.22f},
        {R"("children": [{"position": [1, -1, 0], "BoxCollider": {}}, {"position": [-1, -1, 0], "BoxCollider": {}}])",
         1.5f}};
    for (const auto& [shape, height] : cases) {
        auto& body = Spawn<Rigidbody>(fmt::format(R"({{"position": [0, 2, 0], "Rigidbody": {{}}, {}}})", shape));
        EXPECT_TRUE(RunUntil([&] { return body.IsSleeping(); })) << shape;
        EXPECT_NEAR(body.GetTransform().Position().y, height, 0.02f) << shape;
        Destroy(body.GetSceneObject());
        // The step after the destruction clears the place before the next shape falls there.
        Step();
    }
}

TEST_F(PhysicsTest, KinematicBodiesPushAndIgnoredLayersPassThrough) {
    auto& pusher = Spawn(R"({"position": [-2, 0, 0], "layer": "Tire", "BoxCollider": {"size": [1, 9, 9]},
                            "Rigidbody": {"isKinematic": true}})");
    auto& pushed = Spawn<Rigidbody>(R"({"SphereCollider": {}, "Rigidbody": {"useGravity": false}})");
    auto& ignored = Spawn<Rigidbody>(
        R"({"position": [0, 2, 0], "layer": "Fragment", "SphereCollider": {}, "Rigidbody": {"useGravity": false}})");
    // Moving 0.1 per 0.02 s step is a speed of 5, which the pushed sphere takes on. The box
    // reaches 4.5 up, so it also sweeps through the sphere at height 2, whose layer ignores it.
    for (int step = 0; step < 30; ++step) {
        pusher.GetTransform().SetPosition(pusher.GetTransform().Position() + RIGHT * 0.1f);
        Steps(1);
    }
    EXPECT_NEAR(pushed.Velocity().x, 5, 0.5f);
    EXPECT_EQ(ignored.Velocity(), Vector3(0));
}

TEST_F(PhysicsTest, AThinTriggerIsEnteredExactlyOnceAtSpeed) {
    Spawn(R"({"name": "Gate", "position": [0, 0, 5], "BoxCollider": {"size": [4, 4, 0.02], "isTrigger": true},
              "TriggerListener": {}})");
    for (const float radius : {0.5f, 0.1f}) {
        auto& ball = Spawn<Rigidbody>(R"({"name": "Ball", "SphereCollider": {}, "Rigidbody": {"useGravity": false}})");
        ball.GetComponent<SphereCollider>()->SetRadius(radius);
        // At speed 35 a physics step covers 0.7, so the small ball can jump right over the thin
        // gate between two steps. Fourteen starts 0.05 apart cover that whole stretch, so the gate
        // is met at each phase of a step.
        for (int shot = 0; shot < 14; ++shot) {
            ball.Teleport(FORWARD * (0.05f * static_cast<float>(shot)), {});
            ball.SetVelocity(FORWARD * 35.0f);
            Step(20);
            EXPECT_THAT(Heard(), ElementsAre("Gate+Ball", "Gate-Ball")) << radius << " " << shot;
        }
    }
}

TEST_F(PhysicsTest, BothSidesAndTheBodyHearInAFixedOrder) {
    Spawn(R"({"name": "Body", "SphereCollider": {}, "Rigidbody": {"useGravity": false}, "TriggerListener": {},
              "children": [{"name": "Sensor", "SphereCollider": {"radius": 3, "isTrigger": true}, "TriggerListener": {}}]})");
    auto& coin = Spawn<TriggerListener>(
        R"({"name": "Coin", "position": [2, 0, 0], "BoxCollider": {"isTrigger": true}, "TriggerListener": {}})");
    Spawn(R"({"name": "Rock", "position": [-2, 0, 0], "MeshCollider": {"mesh": "Cube"}, "TriggerListener": {}})");
    auto& doomed = Spawn(R"({"name": "Doomed", "position": [0, 2, 0], "BoxCollider": {}})");
    // Doomed lies within the sensor's radius of 3 too, but the coin's entry switches it off before
    // its own turn, so no line may mention it.
    coin.onEnter = [&doomed] { doomed.SetActive(false); };
    Steps(5);
    // For each pair the sensor hears first, then the body that carries it, then the other
    // collider.
    EXPECT_THAT(Heard(),
                ElementsAre("Sensor+Coin", "Body+Coin", "Coin+Sensor", "Sensor+Rock", "Body+Rock", "Rock+Sensor"));

    coin.GetSceneObject().SetActive(false);
    Steps(2);
    // The coin is inactive by now and hears nothing, but the sensor and its body are still told
    // that it left.
    EXPECT_THAT(Heard(), ElementsAre("Sensor-Coin", "Body-Coin"));
}

TEST_F(PhysicsTest, CollidersWithoutBodiesMeetOnlyWhenOneMoves) {
    auto& piece = Spawn(R"({"children": [{"name": "Zone", "BoxCollider": {"isTrigger": true}, "TriggerListener": {}},
                                         {"name": "Tree", "BoxCollider": {}}]})");
    auto& rider = Spawn(R"({"name": "Rider", "position": [0, 0, -9], "CapsuleCollider": {}})");
    Steps(2);
    piece.GetTransform().SetPosition({50, 0, 0});
    Steps(2);
    // Zone and Tree overlap from the start and are carried off together, which must not count as a
    // meeting.
    EXPECT_THAT(Heard(), IsEmpty());

    rider.GetTransform().SetPosition({50, 0, 0});
    Steps(2);
    // The rider still overlaps the zone after this small move, so no second entry may follow.
    rider.GetTransform().SetPosition({50, 0, 0.5f});
    Steps(2);
    EXPECT_THAT(Heard(), ElementsAre("Zone+Rider"));
}

TEST_F(PhysicsTest, QueriesSeeTheCurrentPosesOfTheLayersAskedFor) {
    SpawnFloor();
    auto& piece = Spawn(
        R"({"children": [{"name": "Slab", "layer": "Environment", "scale": [4, 1, 4], "MeshCollider": {"mesh": "Cube"}},
        {"name": "Zone", "position": [0, 3, 0], "SphereCollider": {"isTrigger": true}}]})");
    Steps(1);
    // No step follows, so the queries below must pick up the new pose by themselves.
    piece.GetTransform().SetPosition({30, 5, 0});
    const Vector3 above{30, 20, 0};

    // The slab's top is at 5.5, so the distance from 20 is 14.5. The direction has a length of 7,
    // which must not scale the result.
    const RaycastHit slab = Physics::Raycast(above, -UP * 7.0f, 100).value();
    EXPECT_EQ(slab.collider->Name(), "Slab");
    EXPECT_NEAR(slab.distance, 14.5f, 1e-3f);
    EXPECT_THAT(slab.normal, IsNear(UP, 1e-3f));
    EXPECT_EQ(Physics::Raycast(above, -UP, 100, LayerMask::All(), QueryTriggers::Include)->collider->Name(), "Zone");
    EXPECT_THAT(Physics::Raycast(above, -UP, 100, LayerMask::Of({"Road"}))->point, IsNear(Vector3(30, 0, 0), 1e-4f));
    // The reach of 14 ends half a unit above the slab.
    EXPECT_FALSE(Physics::Raycast(above, -UP, 14));
    // The ray starts inside the floor's box, which doesn't count as a hit.
    EXPECT_FALSE(Physics::Raycast({0, -0.5f, 0}, -UP, 100));

    const RaycastHit sphere = Physics::SphereCast(above, 0.5f, -UP, 1000).value();
    // The sphere's center stops one radius early, at 14.5 - 0.5 = 14, while the reported point
    // lies on the slab.
    EXPECT_NEAR(sphere.distance, 14, 0.01f);
    EXPECT_THAT(sphere.point, IsNear(Vector3(30, 5.5f, 0), 0.01f));
    EXPECT_THAT(Physics::SphereCast(UP, 0.1f, -UP, 1000).value().point, IsNear(Vector3(0), 0.02f));

    std::array<Ref<Collider>, 2> found;
    // The slab's underside is at 4.5, which is 1.5 away: out of reach for radius 1, within it for
    // 2.
    EXPECT_EQ(Physics::OverlapSphere({30, 3, 0}, 1, found), 0);
    EXPECT_EQ(Physics::OverlapSphere({30, 3, 0}, 2, found), 1);
    // Slab, floor and zone are all within 9, but the array has room for two, and the count stops
    // there.
    EXPECT_EQ(Physics::OverlapSphere({30, 3, 0}, 9, found, LayerMask::All(), QueryTriggers::Include), 2);
    piece.SetActive(false);
    EXPECT_EQ(Physics::OverlapSphere({30, 3, 0}, 2, found), 0);
}

TEST_F(PhysicsTest, RollingThroughTriggersAndAskingAllocatesNothing) {
    SpawnFloor();
    for (int i = 0; i < 50; ++i)
        Spawn(fmt::format(R"({{"position": [0, 0, {}], "BoxCollider": {{"isTrigger": true}}}})", i));
    auto& ball = Spawn<Rigidbody>(R"({"position": [0, 0.5, 0], "SphereCollider": {}, "Rigidbody": {}})");
    ball.SetVelocity(FORWARD * 20.0f);
    // These frames let first-time allocations happen before the counting starts.
    Step(10);
    const Action roll = [&] {
        // In 100 frames at speed 20 the ball rolls some 33 units and so enters and leaves triggers
        // throughout the count, with the row of 50 still not at its end.
        for (int frame = 0; frame < 100; ++frame) {
            ball.AddForce(FORWARD);
            Physics::SphereCast(ball.Position(), 0.1f, -UP, 10);
            Step();
        }
    };
    EXPECT_EQ(Testing::CountAllocations(roll), 0);
}

}
