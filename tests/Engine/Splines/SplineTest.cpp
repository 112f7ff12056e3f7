/*
 * Checks the geometry of splines and the placing of copies along them. The first tests compare
 * positions, directions and lengths with values known from the shape. The later ones place objects
 * or plain meshes by spacing or count and look at what was created.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Splines/SplineContainer.h"
#include "Engine/Splines/SplineInstantiate.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

using SplineTest = Testing::WorldTest;

TEST_F(SplineTest, FourKnotsCloseIntoACircle) {
    const Spline circle({{{10, 0, 0}}, {{0, 0, 10}}, {{-10, 0, 0}}, {{0, 0, -10}}}, true);
    EXPECT_NEAR(circle.Length(), 20 * PI, 0.02f);
    for (const float t : {0.0f, 0.1f, 0.37f, 0.9f, 1.0f}) {
        // The circle runs from +x towards +z, so the right-hand side faces outwards all the way
        // round, and t = 1 is the start again.
        const Vector3 outwards{std::cos(2 * PI * t), 0, std::sin(2 * PI * t)};
        EXPECT_LT(glm::distance(circle.Evaluate(t).position, outwards * 10.0f), 0.02f);
        EXPECT_LT(glm::distance(circle.Evaluate(t).Right(), outwards), 0.01f);
    }
}

TEST_F(SplineTest, ParameterFollowsLengthAndNearestFindsItAgain) {
    const auto& container =
        Spawn<SplineContainer>(R"({"position": [5, 0, 0], "scale": 2, "SplineContainer": {"splines": [[
        {"position": [0, 0, 0], "direction": [0, 0, 1]}, [1, 0, 8], [30, -4, 90],
        {"position": [0, -6, 150], "tangent": [0, 0, 20], "roll": 30}]]}})");
    const Spline& spline = container.GetSpline();
    for (int i = 0; i < 50; ++i) {
        const float t = static_cast<float>(i) / 50;
        const SplineSample sample = spline.Evaluate(t);
        // Equal steps of t must cover equal lengths although the knots are unevenly spaced, so
        // each chord is close to a fiftieth of the whole.
        EXPECT_NEAR(glm::distance(sample.position, spline.Evaluate(t + 0.02f).position), spline.Length() / 50, 0.03f);
        const SplineNearest nearest = spline.Nearest(sample.position + sample.Right() * 3.0f);
        EXPECT_NEAR(nearest.t, t, 0.001f);
        EXPECT_NEAR(nearest.distance, 3, 0.01f);
    }
    EXPECT_EQ(spline.Evaluate(-1).tangent, FORWARD);
    // A roll of 30 degrees lowers the right side by sin 30 = 0.5.
    EXPECT_NEAR(spline.Evaluate(1).Right().y, -0.5f, 1e-4f);
    // A parameter past 1 stops at the last knot, here in world space: 2 * (0, -6, 150) + (5, 0,
    // 0). The spline itself knows nothing of the scale, hence the factor of 2 below.
    EXPECT_EQ(container.Evaluate(2).position, Vector3(5, -12, 300));
    EXPECT_NEAR(container.CalculateLength(), 2 * spline.Length(), 0.01f);
}

TEST_F(SplineTest, DegenerateSplinesHaveDefinedAnswers) {
    // With no knots there is nothing to be near to, and an infinite distance loses every
    // comparison for the nearest.
    EXPECT_TRUE(std::isinf(Spline().Nearest(UP).distance));
    const Spline point({SplineKnot{UP}});
    EXPECT_EQ(point.Evaluate(0.5f).position, UP);
    EXPECT_EQ(point.Evaluate(NAN).tangent, FORWARD);
    EXPECT_EQ(point.Nearest(Vector3(0)).distance, 1);
}

TEST_F(SplineTest, PlacesCopiesOnTheGroundTheSameWayEachTime) {
    Spawn(R"({"position": [0, -3, 25], "layer": "Environment", "BoxCollider": {"size": [100, 2, 50]}})");
    auto& placer = Spawn<SplineInstantiate>(R"({"SplineContainer": {"splines": [[[0, 0, 0], [0, 0, 100]]]},
        "children": [{"name": "Post", "active": false, "children": [{"SphereCollider": {}}]}],
        "SplineInstantiate": {"spacing": 10, "range": [0.2, 1], "jitter": 1, "side": [5, 8], "up": 1, "mirrored": true,
            "ground": ["Environment"], "items": [{"mesh": "Cube", "weight": 0}, {"prefab": "Post"}]}})");
    const auto regenerate = [&] {
        placer.Regenerate();
        Step();
        std::vector<Vector3> positions;
        for (const Transform* copy : placer.GetTransform().Find("Placed")->Children())
            positions.push_back(copy->Position());
        return positions;
    };
    const std::vector<Vector3> positions = regenerate();
    // The range begins at 20, and slots of 10 have their centres at 25, 35 and so on. Only 25, 35
    // and 45 are above the ground, which ends at 50, and mirroring doubles them to six, the right
    // side first. The height is the ground's top plus 1: -2 + 1 = -1.
    ASSERT_THAT(positions, SizeIs(6));  // the ground ends half way
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_NEAR(positions[i].x, i < 3 ? 6.5f : -6.5f, 1.5f);
        EXPECT_NEAR(positions[i].y, -1, 1e-3f);
        EXPECT_NEAR(positions[i].z, 25 + 10 * static_cast<float>(i % 3), 5);
    }
    EXPECT_EQ(regenerate(), positions);
    // Post and Placed: a second run replaces the copies and adds no second holder.
    EXPECT_EQ(placer.GetTransform().ChildCount(), 2);
}

TEST_F(SplineTest, SceneryNeedsNoObjectsAndAnEmptyItemIsAnError) {
    auto& object = Spawn(R"({"SplineContainer": {"splines": [[[0, 0, 0], [0, 0, 100]]]},
        "SplineInstantiate": {"count": 40, "items": [{"mesh": "Sphere", "farMesh": "Cube"}]}})");
    Step();
    EXPECT_EQ(object.GetComponentInChildren<PropsRenderer>()->Count(), 40);
    // Items given as meshes go to a PropsRenderer as instances, so no objects are made for them.
    // An item with neither a mesh nor a prefab is refused on loading.
    EXPECT_EQ(object.GetTransform().Find("Placed")->ChildCount(), 0);
    EXPECT_THROW(Spawn(R"({"SplineInstantiate": {"items": [{"weight": 2}]}})"), DataError);
}

}
