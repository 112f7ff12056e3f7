/*
 * Rolls a physics body over two generated road pieces and checks that it keeps to the ground,
 * passes the seam, slides along walls and never ends up below the mesh. The fixture builds roads,
 * walls and tire. `RideToTheEnd` then steers by writing the motor's heading on each pass and
 * collects the extremes in a `Ride`, which the tests compare with limits. The later tests leave
 * that loop out and throw, tip or drop bodies directly.
 */
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Plugins/SplinesGeneration/SplineRoad.h"
#include "Support/WorldTest.h"

using namespace Engine;
using Tolvane2::SplinesGeneration::SplineRoad;

namespace {

// Both constants must agree with the last knot in the road's JSON, (0, -8, 200), or the second
// piece would not begin where the first one ends.
constexpr float PIECE_LENGTH = 200;
constexpr float PIECE_DROP = 8;

/// The tire's motor and stabilisers, without steering.
class Motor final : public Component {
public:
    // A horizontal unit vector, which `RideToTheEnd` replaces on each pass.
    Vector3 heading = FORWARD;
    float targetSpeed = 20;

private:
    void OnPhysicsStep() override {
        Rigidbody& body = *GetComponent<Rigidbody>();
        const Vector3 axle = GetTransform().Right();
        // Level whatever the lean: an axle along (1, 0, 0) crossed with up gives (0, 0, 1).
        const Vector3 forward = Normalized(glm::cross(axle, UP));
        // The motor pushes only below the target speed and never brakes, so a drop in speed comes
        // from the road, the walls or damping.
        if (glm::length(body.Velocity()) < targetSpeed) body.AddForce(forward * 80.0f);
        body.AddTorque(axle * 10.0f);
        const Vector3 spin = body.AngularVelocity();
        // The rotation expected within the next 0.15 s at the present spin; 2 rad/s gives about 17
        // degrees. Steering by this predicted pose weakens the torques below when the tire is
        // already turning back, which keeps it from swinging.
        const Quaternion soon = AngleAxis(glm::length(spin) * RAD_TO_DEG * 0.15f, spin);
        // Turns the axle towards its own projection on the ground. The torque grows with the sine
        // of the lean: none when level, 2 at 30 degrees.
        body.AddTorque(glm::cross(soon * axle, Normalized(ProjectOnPlane(axle, UP))) * 4.0f);
        body.AddTorque(glm::cross(soon * forward, heading) * 4.0f);
    }
};

/// Two winding, sloping pieces, each built at the origin and then moved into place, between frictionless walls.
class RollingOnRoadsTest : public Testing::WorldTest {
protected:
    RollingOnRoadsTest() {
        // Has to come before the tire is spawned, whose JSON names "Motor" as a component.
        Types().Add<Motor>();
        for (const float index : {0.0f, 1.0f}) {
            auto& road = Spawn<SplineRoad>(R"({"layer": "Road", "MeshCollider": {}, "SplineSampler": {},
                "SplineContainer": {"splines": [[{"position": [0, 0, 0], "direction": [0, -0.04, 1]}, [14, -4, 100],
                                                 {"position": [0, -8, 200], "direction": [0, -0.04, 1]}]]},
                "SplineRoad": {"resolution": 70, "_heightResoliton": 7, "m_width": 6, "_maxBumpHeight": -0.3,
                               "_raiseDistance": 30, "_fadeDistance": 30}})");
            road.RebuildMesh();
            AddWalls(*road.GetComponent<SplineContainer>());
            // The piece spends two steps at the origin before it is moved, so its collider is
            // shifted within a running world. The walls are its children and move along.
            Step(2);
            road.GetTransform().SetPosition(Vector3(0, -PIECE_DROP, PIECE_LENGTH) * index);
            _lines.push_back(road.GetComponent<SplineContainer>());
        }
        _tire = Spawn<Rigidbody>(R"({"position": [0, 0.42, 2], "layer": "Tire", "Motor": {},
            "SphereCollider": {"material": {"friction": 0.13}},
            "CylinderCollider": {"axis": "X", "height": 0.3, "material": {"friction": 0.8}}, "disabled": ["CylinderCollider"],
            "Rigidbody": {"mass": 9.5, "inertia": [1, 2, 2], "linearDamping": 0.131, "angularDamping": 0.982,
                          "maxAngularSpeed": 3.5, "canSleep": false}})");
    }

    static void AddWalls(const SplineContainer& line) {
        // Twenty pairs, one on either side: i / 2 picks the stretch and i % 2 the side. Each pair
        // stands at the middle of its stretch, from 0.025 for the first to 0.975 for the last.
        // Boxes 10.5 long on stretches of about 10 overlap a little, which leaves no gap to catch
        // the tire.
        for (int i = 0; i < 40; ++i) {
            const SplineSample sample = line.Evaluate((static_cast<float>(i / 2) + 0.5f) / 20);
            Transform& wall = Spawn(R"({"layer": "Wall",
                "BoxCollider": {"size": [1, 8, 10.5], "material": "Data/Physics/Frictionless.json"}})")
                                  .GetTransform();
            // With centres 6 from the line and boxes 1 wide, the inner faces are 5.5 from the
            // line.
            wall.SetPositionAndRotation(sample.position + sample.Right() * (i % 2 ? 6.0f : -6.0f),
                                        LookRotation(sample.tangent));
            wall.SetParent(line.GetTransform());
        }
    }

    struct Ride {
        int airborneFrames = 0;
        float worstSpeedDrop = 0;
        float furthestAside = 0;
        // Starts above the speeds the tests use, so the first sample replaces it.
        float lowestSpeed = 100;
    };

    /// Is kept in the middle of the road, or heads that many degrees off it.
    Ride RideToTheEnd(float speed, float degreesOff) {
        Motor& motor = *_tire->GetComponent<Motor>();
        motor.targetSpeed = speed;
        _tire->SetVelocity(Normalized(Vector3(0, -0.04f, 1)) * speed);
        Ride ride;
        EXPECT_TRUE(RunUntil(
            [&] {
                const Vector3 position = _tire->Position();
                // The comparison serves as the index: 0 up to z = 200, 1 beyond it.
                const SplineContainer& line = *_lines[position.z > PIECE_LENGTH];
                // `Nearest` works in the spline's own space, so the position is converted on the
                // way in and the result back again below. `Evaluate` on the container already
                // answers in world space.
                const SplineNearest nearest =
                    line.GetSpline().Nearest(line.GetTransform().InverseTransformPoint(position));
                motor.heading =
                    Euler(0, degreesOff, 0) * Normalized(ProjectOnPlane(line.Evaluate(nearest.t).tangent, UP));
                // A damped spring towards the middle line, only for rides that are meant to stay
                // there. Half a unit to the right and at rest, the tire is accelerated by 10 to
                // the left; the damping is strong enough that it returns without swinging across.
                if (degreesOff == 0) {
                    const Vector3 right = line.Evaluate(nearest.t).Right();
                    const float aside =
                        glm::dot(position - line.GetTransform().TransformPoint(nearest.position), right);
                    _tire->AddForce(right * (-20 * aside - 10 * glm::dot(_tire->Velocity(), right)),
                                    ForceMode::Acceleration);
                }
                // `speed` holds the speed of the previous pass, at first that of the launch. Going
                // from 20 to 19.9 counts as a drop of 0.1, while speeding up gives a negative
                // value that leaves the maximum alone.
                const float before = std::exchange(speed, glm::length(_tire->Velocity()));
                // Counts as airborne when there is no road within 0.55 below the tire's centre.
                ride.airborneFrames += !Physics::Raycast(position, -UP, 0.55f, LayerMask::Of({"Road"}));
                ride.worstSpeedDrop = std::max(ride.worstSpeedDrop, before - speed);
                ride.furthestAside = std::max(ride.furthestAside, nearest.distance);
                ride.lowestSpeed = std::min(ride.lowestSpeed, speed);
                // Stops at z = 390, before the tire can run off the end of the second piece.
                return position.z > 2 * PIECE_LENGTH - 10;
            },
            30));
        return ride;
    }

    std::vector<Ref<SplineContainer>> _lines;
    Ref<Rigidbody> _tire;
};

TEST_F(RollingOnRoadsTest, TheTireStaysOnTheGroundAcrossTheSeam) {
    const Ride ride = RideToTheEnd(20, 0);
    EXPECT_EQ(ride.airborneFrames, 0);
    // A ridge at the seam would show as a sudden loss of speed between two passes.
    EXPECT_LT(ride.worstSpeedDrop, 0.25f);
    // A spin about the axle shows that the tire rolls and does not merely slide.
    EXPECT_GT(_tire->AngularVelocity().x, 1);
}

TEST_F(RollingOnRoadsTest, ItDoesNotHopAt35MetresASecond) {
    const Ride ride = RideToTheEnd(35, 0);
    EXPECT_EQ(ride.airborneFrames, 0);
    EXPECT_GT(ride.lowestSpeed, 30);
}

TEST_F(RollingOnRoadsTest, WallsHoldItWithoutStoppingIt) {
    // The heading stays 35 degrees off the road, so the motor presses the tire against a wall, and
    // the centring force is off.
    const Ride ride = RideToTheEnd(20, 35);
    // Measured to the tire's centre, which its radius keeps short of the wall's inner face at 5.5.
    EXPECT_NEAR(ride.furthestAside, 5.1f, 0.15f);
    EXPECT_GT(ride.lowestSpeed, 15);
}

TEST_F(RollingOnRoadsTest, ItNeverTunnelsWhenShotAtTheRoad) {
    RandomGenerator random;
    for (int shot = 0; shot < 60; ++shot) {
        // Odd shots aim at the very start of the second piece, which is the seam; even ones land
        // anywhere in its first nine tenths.
        const Vector3 target = _lines[1]->Evaluate(shot % 2 ? 0 : random.Value() * 0.9f).position;
        // From straight down to about 63 degrees off the vertical.
        const Vector3 direction = Normalized(Vector3(0, -1, random.Range(0.0f, 2.0f)));
        _tire->Teleport(target - direction * random.Range(2.0f, 3.0f), {});
        _tire->SetVelocity(direction * 35.0f);
        Step(12);
        // A tire that went through the mesh would have no road beneath it.
        EXPECT_TRUE(Physics::Raycast(_tire->Position(), -UP, 50, LayerMask::Of({"Road"}))) << shot;
    }
}

TEST_F(RollingOnRoadsTest, SwappedToACylinderItCanBeTippedFlat) {
    _tire->SetVelocity(FORWARD * 3.0f);
    Step(10);
    // The motor's stabiliser would turn the axle level again and work against the tipping below.
    _tire->GetComponent<Motor>()->SetEnabled(false);
    _tire->GetComponent<SphereCollider>()->SetEnabled(false);
    _tire->GetComponent<CylinderCollider>()->SetEnabled(true);
    // Pushes about the horizontal axis at right angles to the axle until the axle stands some 60
    // degrees up, from where the cylinder falls onto its flat side by itself.
    ASSERT_TRUE(RunUntil([&] {
        const Vector3 axle = _tire->GetTransform().Right();
        _tire->AddTorque(Normalized(glm::cross(axle, UP)) * 15.0f);
        return std::abs(axle.y) > 0.87f;
    }));
    RunFor(3);
    // Lying flat, the centre rests at half the cylinder's height: 0.3 / 2 = 0.15.
    EXPECT_NEAR(Physics::Raycast(_tire->Position(), -UP, 1, LayerMask::Of({"Road"})).value().distance, 0.15f, 0.03f);
    EXPECT_LT(glm::length(_tire->Velocity()), 0.05f);
}

TEST_F(RollingOnRoadsTest, ThinFragmentsDoNotFallThrough) {
    RandomGenerator random;
    std::vector<Ref<Rigidbody>> fragments;
    for (int i = 0; i < 100; ++i) {
        auto& fragment = Spawn<Rigidbody>(
            R"({"layer": "Fragment", "scale": [0.3, 0.06, 0.6], "MeshCollider": {"mesh": "Cube"}, "Rigidbody": {}})");
        fragment.Teleport(_lines[0]->Evaluate(0.45f).position + UP * random.Range(1.0f, 2.0f), random.Rotation());
        // At 10 downwards a fragment covers 0.06, the smallest entry of its scale, in 0.006 s, so
        // it can easily pass the surface between two steps if only its end positions are tested.
        fragment.SetVelocity({0, -10, 12});
        fragments.emplace_back(fragment);
    }
    RunFor(0.7);
    for (const auto& fragment : fragments)
        EXPECT_TRUE(Physics::Raycast(fragment->Position(), -UP, 50, LayerMask::Of({"Road"})));
}

}
