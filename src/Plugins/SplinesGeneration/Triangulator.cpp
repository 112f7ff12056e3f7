/*
 * Cuts a simple polygon into triangles by clipping ears, and builds indexed meshes from triangles.
 * Triangulate tests just the corner at the front of its working copy, with HasEarAtStart, and
 * rotates the copy to bring the next corner there. The mesh functions pass a list down to single
 * corners, settling the winding per triangle and the index per corner. They append to the caller's
 * vectors, so several calls can build up one mesh.
 */
#include "Plugins/SplinesGeneration/Triangulator.h"

#include <limits>

#include "Engine/Core/Log.h"

using namespace Engine;

namespace Tolvane2::SplinesGeneration::Triangulator {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

Segment EdgeOf(std::span<const Vector2> polygon, std::size_t index) {
    return {polygon[index], polygon[(index + 1) % polygon.size()]};
}

bool HasEarAtStart(const Path& path) {
    if (path.size() == 3) return true;
    const Segment diagonal{path[1], path.back()};
    // At a reflex corner the diagonal can run outside the polygon without crossing an edge, so the
    // loop below would not rule it out.
    if (!IsPointInsidePolygon(path, diagonal.Center())) return false;
    // The four edges that end where the diagonal does cannot cross it. Any other blocks it even by a touch.
    for (std::size_t i = 2; i + 2 < path.size(); ++i) {
        Vector2 crossing;
        if (LineSegmentsIntersection(path[i], path[i + 1], diagonal.a, diagonal.b, crossing, true)) return false;
    }
    return true;
}

}

std::optional<std::vector<Triangle>> Triangulate(const Path& pathSource, int subsequentCalls) {
    if (pathSource.size() < 3) {
        Log::Warning("Cannot triangulate path with less than 3 vertices. Path has {} vertices.", pathSource.size());
        return std::nullopt;
    }
    std::vector<Triangle> triangles;
    for (Path path = pathSource; path.size() >= 3;) {
        if (HasEarAtStart(path)) {
            // Keeps the path's winding. Without its first point the path closes along the
            // diagonal: A, B, C, D gives A, B, D and leaves B, C, D for the last round.
            triangles.push_back({path[0], path[1], path.back()});
            path.erase(path.begin());
            subsequentCalls = 0;
        } else if (std::ssize(path) >= subsequentCalls) {
            // The limit is just over a full turn, so that each corner gets to the front: 4 points,
            // counted from 0, rotate 5 times before giving up.
            RotatePathClockwise(path);
            ++subsequentCalls;
        } else {
            Log::Error("Cannot triangulate path. Rotated too many times subsequently with no improvements.");
            return std::nullopt;
        }
    }
    return triangles;
}

bool LineSegmentsIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection, bool allowOnLine) {
    intersection = Vector2(0);
    const Vector2 first = p2 - p1;
    const Vector2 second = p4 - p3;
    const float denominator = Cross(first, second);
    if (denominator == 0) return false;

    // Solves p1 + first * t = p3 + second * u. For (0, 0)-(2, 2) and (0, 2)-(2, 0) the denominator
    // is -8 and both fractions are -4 / -8 = 0.5, so they meet at (1, 1).
    const float alongFirst = Cross(p3 - p1, second) / denominator;
    const float alongSecond = Cross(p3 - p1, first) / denominator;
    const auto isOnSegment = [allowOnLine](float t) { return allowOnLine ? t >= 0 && t <= 1 : t > 0 && t < 1; };
    if (!isOnSegment(alongFirst) || !isOnSegment(alongSecond)) return false;
    intersection = p1 + first * alongFirst;
    return true;
}

/// Counts the edges to the right of the point. Each owns only its lower end, so that a corner at the point's height is
/// not counted twice.
bool IsPointInsidePolygon(const Path& polygon, Vector2 point) {
    if (point.x < aabbFromPath(polygon).min.x) return false;
    bool isInside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto [a, b] = EdgeOf(polygon, i);
        const float side = Cross(b - a, point - a);
        if (side == 0 && glm::dot(a - point, b - point) <= 0) return true;
        // A positive side is left of the direction from a to b. The edge is thus to the right of
        // the point if it rises with a positive side or falls with a negative one.
        if ((a.y > point.y) != (b.y > point.y) && (side > 0) == (b.y > a.y)) isInside = !isInside;
    }
    return isInside;
}

bool IsPolygonClockwise(std::span<const Vector2> polygon) {
    if (polygon.size() < 3) throw std::invalid_argument("Polygon cannot have less than 3 vertices!");
    float sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const auto [a, b] = EdgeOf(polygon, i);
        // Adds up to twice the area, positive if clockwise: (0, 0), (0, 1), (1, 0) gives 0 + 1 +
        // 0. A polygon without area counts as clockwise.
        sum += (b.x - a.x) * (a.y + b.y);
    }
    return sum >= 0;
}

bool IsTriangleClockwise(const Triangle& triangle) {
    return IsPolygonClockwise(std::array{triangle.a, triangle.b, triangle.c});
}

Triangle CertifyWindingOrder(Triangle triangle, bool clockwise) {
    if (IsTriangleClockwise(triangle) != clockwise) std::swap(triangle.b, triangle.c);
    return triangle;
}

void CertifyWindingOrder(std::span<Triangle> triangles, bool clockwise) {
    for (Triangle& triangle : triangles) triangle = CertifyWindingOrder(triangle, clockwise);
}

void AddVertexToMesh(std::vector<Vector3>& vertices, std::vector<int>& indices, Vector3 vertex) {
    const auto equal =
        std::ranges::find_if(vertices, [vertex](Vector3 other) { return IsVector3ApproximatelyEqual(other, vertex); });
    // Without a match this is the old size, which is the index that the new vertex gets. It has to
    // be taken first, as push_back may invalidate the iterator.
    indices.push_back(static_cast<int>(equal - vertices.begin()));
    if (equal == vertices.end()) vertices.push_back(vertex);
}

void AddTriangleToMesh(std::vector<Vector3>& vertices, std::vector<int>& indices, const Triangle& triangle, float z,
                       bool clockwise) {
    const Triangle wound = CertifyWindingOrder(triangle, clockwise);
    for (const Vector2& corner : {wound.a, wound.b, wound.c}) AddVertexToMesh(vertices, indices, Vector3(corner, z));
}

void AddTrianglesToMesh(std::vector<Vector3>& vertices, std::vector<int>& indices, std::span<const Triangle> triangles,
                        float z, bool clockwise) {
    for (const Triangle& triangle : triangles) AddTriangleToMesh(vertices, indices, triangle, z, clockwise);
}

void RotatePathClockwise(Path& path) {
    if (path.empty())
        Log::Warning("Attempting to rotate a path with no vertices.");
    else
        std::ranges::rotate(path, path.begin() + 1);
}

Rect aabbFromPath(const Path& path) {
    if (path.empty()) throw std::invalid_argument("Path must have length 1 at least!");
    Vector2 min = path.front();
    Vector2 max = min;
    for (const Vector2& point : path) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return {min, max - min};
}

bool IsVector3ApproximatelyEqual(Vector3 a, Vector3 b) {
    // Relative for each component: around 1000, values less than about 0.001 apart are equal. The
    // tiny floor lets two zeros pass the strict comparison.
    const Vector3 tolerance =
        glm::max(glm::max(glm::abs(a), glm::abs(b)) * 0.000001f, 8 * std::numeric_limits<float>::denorm_min());
    return glm::all(glm::lessThan(glm::abs(b - a), tolerance));
}

}
