/*
 * Lays objects out along splines and checks where they end up in the world. One test bends nested
 * layouts round a corner, and the other scatters copies beside two splines. Both run a frame
 * before they read positions.
 */
#include "Engine/Splines/SplineLayout.h"
#include "Support/WorldTest.h"

using namespace Engine;

namespace {

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.02f; }

using SplineLayoutTest = Testing::WorldTest;

TEST_F(SplineLayoutTest, BendsPatternsOnceAndMovesOtherChildrenWhole) {
    // The top of this ground is at -4 + 1 = -3, and it lies only under the second leg.
    Spawn(R"({"layer": "Road", "BoxCollider": {"center": [6, -4, 10], "size": [3, 2, 10]}})");
    // 10 m ahead, then a corner and 10 m to the right.
    auto& layout = Spawn<SplineLayout>(R"({
        "SplineContainer": {"splines": [[[0, 0, 0], {"position": [0, 0, 10], "tangent": 0}, [10, 0, 10]]]},
        "children": [{"SplineLayout": {}, "children": [
            {"name": "Whole", "position": [1, 0, 8], "children": [{"name": "Part", "position": [0, 0, 8]}]},
            {"name": "Beyond", "position": [0, 0, 23]},
            {"name": "Pattern", "position": [1, 0, 8], "SplineLayout": {"ground": ["Road"]},
             "children": [{"name": "Item", "position": [1, 0.5, 8]}]}]}]})");
    layout.Apply();
    Step();

    const Transform& root = layout.GetTransform();
    EXPECT_THAT(root.Find("Whole/Part")->Position(), IsNear(Vector3(1, 0, 16)));
    EXPECT_THAT(root.Find("Beyond")->Position(), IsNear(Vector3(13, 0, 10)));
    // The offsets add up to 2 aside and 16 along: 10 ahead, then 6 to the right, where 2 aside
    // means back to z 8. The height is -3 + 0.5. Bending twice would move it elsewhere.
    EXPECT_THAT(root.Find("Pattern/Item")->Position(), IsNear(Vector3(6, -2.5f, 8)));
    EXPECT_THAT(root.Find("Pattern/Item")->Forward(), IsNear(RIGHT));
}

TEST_F(SplineLayoutTest, ScattersOnEverySplineLeaveOutClearings) {
    const SceneObject& piece = Spawn(R"({"SplineContainer": {}, "children": [
        {"name": "Tree", "active": false},
        {"position": [8, 0, 5], "SplineClearing": {"radius": 3}},
        {"name": "Land", "SplineContainer": {"splines": [[[5, 0, 0], [5, 0, 20]], [[-5, 0, 20], [-25, 0, 0]]]},
         "SplineInstantiate": {"everySpline": true, "avoidsClearings": true, "sideAlongX": true, "count": 2, "side": 3,
                               "items": [{"prefab": "/Tree"}]}}]})");
    Step();

    std::vector<Vector3> trees;
    for (const Transform* tree : piece.GetTransform().Find("Land/Placed")->Children())
        trees.push_back(tree->Position());
    // The count holds for each spline, at a quarter and three quarters of its length, and 3 is
    // added to x whatever the direction. The first place, (8, 0, 5), is the centre of the clearing
    // and stays empty.
    EXPECT_THAT(trees, ElementsAre(IsNear(Vector3(8, 0, 15)), IsNear(Vector3(-13, 0, 15)), IsNear(Vector3(-23, 0, 5))));
}

}
