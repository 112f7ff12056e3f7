/*
 * Generates road and pedestal meshes from splines given as JSON, and checks vertex counts,
 * positions and normals against values worked out by hand. `Generate` spawns an object and steps
 * the world once, and the mesh it returns is what the tests look into. The last two tests call the
 * triangulator directly, without a world object, for outlines it can fill and outlines it must
 * refuse.
 */
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Plugins/SplinesGeneration/Triangulator.h"
#include "Support/WorldTest.h"

using namespace Engine;
using namespace Tolvane2::SplinesGeneration::Triangulator;

namespace {

constexpr auto STRAIGHT = "[[0, 0, 0], [0, 0, 40]]";

class SplineMeshTest : public Testing::WorldTest {
protected:
    // `fields` goes right before another JSON member and therefore has to end with a comma. Braces
    // meant for the JSON are doubled, since the text passes through `fmt::format`.
    const Mesh& Generate(std::string_view type, std::string_view splines, std::string_view fields = "",
                         std::string_view children = "") {
        // The object stands at x = 100 while the tests expect vertices around 0, so a mesh has to
        // be built in the object's own space.
        const auto& renderer = Spawn<MeshRenderer>(fmt::format(
            R"({{"position": [100, 0, 0], "MeshRenderer": {{}}, "MeshCollider": {{}}, "SplineSampler": {{}}, "children": [{}],
                 "SplineContainer": {{"splines": [{}]}}, "{}": {{{} "_generateOnStart": true}}}})",
            children, splines, type, fields));
        Step();
        EXPECT_EQ(renderer.GetComponent<MeshCollider>()->GetMesh(), renderer.GetMesh());
        return *renderer.GetMesh();
    }

    /// Of a road with four strips, at the start of a segment.
    static Vector3 LeftEdge(const Mesh& road, std::size_t segment) { return road.vertices.at(segment * 16); }
    static Vector3 Middle(const Mesh& road, std::size_t segment) { return road.vertices.at(segment * 16 + 8); }
};

// Areas are added without a sign, so overlapping triangles make the sum too large instead of
// cancelling out.
float AreaOf(const std::vector<Triangle>& triangles) {
    float area = 0;
    for (const auto& [a, b, c] : triangles) area += glm::length(glm::cross(Vector3(b - a, 0), Vector3(c - a, 0))) / 2;
    return area;
}

TEST_F(SplineMeshTest, AnOpenRoadFacesUpAndLevelsOutAtItsEnds) {
    const Mesh& road = Generate("SplineRoad", STRAIGHT);
    // Ten segments of 4 units, each with four strips of 4 vertices, make 160. `triangles` holds
    // indices: 10 * 4 strips * 2 triangles * 3 corners = 240.
    ASSERT_THAT(road.vertices, SizeIs(160));
    EXPECT_THAT(road.triangles, SizeIs(240));
    EXPECT_EQ(LeftEdge(road, 0), Vector3(-3, 0, 0));
    EXPECT_EQ(Middle(road, 0).y, 0);
    EXPECT_FLOAT_EQ(Middle(road, 1).y, 1);
    EXPECT_NEAR(road.vertices[9 * 16 + 10].y, 0, 1e-4f);
    for (const Vector3& normal : road.normals) EXPECT_GT(normal.y, 0.9f);

    const Mesh& welded = Generate("SplineRoad", STRAIGHT, R"("_smoothMesh": true,)");
    // Welded, the strips share their corners: 11 rows of 5 points. The loop compares corners
    // through the indices, so the surface must be the same although the vertices are fewer.
    ASSERT_THAT(welded.vertices, SizeIs(11 * 5));
    for (std::size_t i = 0; i < 240; ++i)
        EXPECT_EQ(welded.vertices[welded.triangles.at(i)], road.vertices[road.triangles[i]]);
}

TEST_F(SplineMeshTest, ClosedEmptyAndSeveralSplines) {
    const Mesh& ring = Generate("SplineRoad", R"({"knots": [[30, 0, 0], [0, 0, 30], [-30, 0, 0]], "closed": true})");
    // A closed line has no ends to level out, so the middle is already raised at segment 0, where
    // the open road has 0.
    EXPECT_FLOAT_EQ(Middle(ring, 0).y, 1);
    EXPECT_THAT(Generate("SplineRoad", "[]").vertices, IsEmpty());
    // The empty spline adds nothing, and the other two bring 160 vertices each.
    const Mesh& two = Generate("SplineRoad", fmt::format("[], {0}, {0}", STRAIGHT));
    EXPECT_THAT(two.vertices, SizeIs(320));
    EXPECT_NEAR(two.uv.back().x, 20, 1e-3f);
}

TEST_F(SplineMeshTest, ZonesFadeFromTheirCentresAndNoiseSparesTheLastSample) {
    const Mesh& road = Generate("SplineRoad", STRAIGHT, "", R"(
        {"position": [0, 0, 12], "scale": 8, "SplineRoadWidthMultiplier": {}},
        {"position": [0, 0, 32], "scale": 8, "SplineRoadNoiseModifier":
            {"_enableVerticalNoise": true, "_verticalNoisePower": 0, "_verticalOffset": 2}})");
    // Segments start every 4 units, so segment 2 is at z = 8, halfway into the zone centred on 12
    // with a reach of 8: half of the widening gives -4.5, and the centre at segment 3 gives the
    // full -6. The second zone raises the edge in the same way, by 1 at z = 28 and by 2 at z = 32.
    const std::pair<std::size_t, Vector2> edges[] = {
        {1, {-3, 0}}, {2, {-4.5f, 0}}, {3, {-6, 0}}, {7, {-3, 1}}, {8, {-3, 2}}};
    for (const auto& [segment, edge] : edges)
        EXPECT_LT(glm::distance(Vector2(LeftEdge(road, segment)), edge), 1e-3f) << segment;

    const Mesh& noisy =
        Generate("SplineRoad", STRAIGHT, R"("_enableHorizontalNoise": true, "_horizontalNoiseScale": 3.3,)");
    // A noise value of 0.5 would leave the edge at -3; the shift is measured from there.
    EXPECT_NEAR(LeftEdge(noisy, 1).x, -3 - 4 * (PerlinNoise(1024.33f) - 0.5f), 0.01f);
    EXPECT_EQ(noisy.vertices.back(), Vector3(3, 0, 40));
}

TEST_F(SplineMeshTest, APedestalHasAFlatTopAndWallsUnlessItIsVeryLow) {
    const auto circle = R"({"knots": [[5, 0, 0], [0, 0, -5], [-5, 0, 0], [0, 0, 5]], "closed": true})";
    const Mesh& top = Generate("SplinePedestal", circle, R"("_distanceBetweenPoints": 1, "_pedestalHeight": 0.05,)");
    // The circle of radius 5 is about 31.4 round, which gives 31 points at a distance of 1.
    // Filling an outline of n points takes n - 2 triangles, hence 29.
    EXPECT_THAT(top.vertices, SizeIs(31));
    EXPECT_EQ(top.TriangleCount(), 29);
    for (const Vector3& normal : top.normals) EXPECT_GT(normal.y, 0.99f);

    const Mesh& slab = Generate("SplinePedestal", circle, R"("_distanceBetweenPoints": 1,)");
    // The walls add two triangles for each of the 31 edges.
    EXPECT_EQ(slab.TriangleCount(), 29 + 2 * 31);
    EXPECT_EQ(slab.vertices.back().y, -1);
    // A wall normal that points outwards gives nearly the radius of 5 here; one that points
    // inwards would give a negative value.
    EXPECT_GT(glm::dot(slab.normals.back(), slab.vertices.back()), 4.9f);
}

TEST_F(SplineMeshTest, TrianglesCoverAnOutlineExactlyFromWhicheverPointItStarts) {
    // The notched outlines test concave corners, and the fourth has extra points along straight
    // edges. The last is 5 * 4 less a notch of 3 * 3, so 11.
    const std::pair<Path, float> cases[] = {{{{0, 0}, {2, 0}, {0, 2}}, 2},
                                            {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, 2},
                                            {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
                                            {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}, 4},
                                            {{{0, 0}, {5, 0}, {5, 4}, {4, 4}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}, 11}};
    for (auto [path, area] : cases) {
        // The path is turned by one point after each attempt, so each point gets to be the first.
        for (std::size_t start = 0; start < path.size(); ++start, RotatePathClockwise(path))
            EXPECT_FLOAT_EQ(AreaOf(Triangulate(path).value()), area) << start;
    }

    const std::vector<Triangle> square = Triangulate({{0, 0}, {1, 0}, {1, 1}, {0, 1}}).value();
    EXPECT_EQ(square.front(), (Triangle{{0, 0}, {1, 0}, {0, 1}}));
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    AddTrianglesToMesh(vertices, indices, square, 0, true);
    // The second triangle reuses vertices 2 and 1 and adds only the corner (1, 1) as number 3.
    EXPECT_THAT(indices, ElementsAre(0, 1, 2, 2, 1, 3));
}

TEST_F(SplineMeshTest, OutlinesThatCannotBeFilledAreReported) {
    EXPECT_FALSE(Triangulate({{0, 0}, {1, 1}}));
    EXPECT_EQ(CountLogged("Path has 2 vertices."), 1);
    // The sides from (0, 0) to (1, 1) and from (1, 0) to (0, 1) cross, so no order of cutting off
    // corners fills this outline.
    EXPECT_FALSE(Triangulate({{0, 0}, {1, 1}, {1, 0}, {0, 1}}));
    EXPECT_EQ(CountLogged("Rotated too many times"), 1);
    EXPECT_THROW(aabbFromPath({}), std::invalid_argument);
    EXPECT_THROW(IsPolygonClockwise({}), std::invalid_argument);

    Vector2 touch;
    // The second segment only touches the first with its end; the last argument decides whether
    // that counts.
    EXPECT_FALSE(LineSegmentsIntersection({0, 0}, {2, 0}, {1, 0}, {1, 1}, touch, false));
    EXPECT_TRUE(LineSegmentsIntersection({0, 0}, {2, 0}, {1, 0}, {1, 1}, touch, true));
    EXPECT_EQ(touch, Vector2(1, 0));
}

}
