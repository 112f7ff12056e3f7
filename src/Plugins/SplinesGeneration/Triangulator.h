#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Math/Math.h"

/// Geometry of simple polygons: lists of points, the last of which connects back to the first. Clockwise is with X to
/// the right and Y up. A list that is too short for the question throws `std::invalid_argument`.
namespace Tolvane2::SplinesGeneration::Triangulator {

using Path = std::vector<Engine::Vector2>;

struct Segment {
    Engine::Vector2 a{};
    Engine::Vector2 b{};

    Engine::Vector2 Center() const { return (a + b) / 2.0f; }
};

struct Triangle {
    Engine::Vector2 a{};
    Engine::Vector2 b{};
    Engine::Vector2 c{};

    bool operator==(const Triangle&) const = default;
};

/// Cuts off the ear at the first point again and again, rotating the path whenever there is none. Logs why when it has
/// no result. `subsequentCalls` is how many rotations in a row have been tried already.
std::optional<std::vector<Triangle>> Triangulate(const Path& pathSource, int subsequentCalls = 0);

/// Whether p1-p2 crosses p3-p4. Parallel segments never do; a touch at an end counts with `allowOnLine`.
bool LineSegmentsIntersection(Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3, Engine::Vector2 p4,
                              Engine::Vector2& intersection, bool allowOnLine);
/// The outline counts as inside.
bool IsPointInsidePolygon(const Path& polygon, Engine::Vector2 point);

bool IsPolygonClockwise(std::span<const Engine::Vector2> polygon);
bool IsTriangleClockwise(const Triangle& triangle);
Triangle CertifyWindingOrder(Triangle triangle, bool clockwise);
void CertifyWindingOrder(std::span<Triangle> triangles, bool clockwise);

// These reuse a vertex that is approximately equal.
void AddVertexToMesh(std::vector<Engine::Vector3>& vertices, std::vector<int>& indices, Engine::Vector3 vertex);
void AddTriangleToMesh(std::vector<Engine::Vector3>& vertices, std::vector<int>& indices, const Triangle& triangle,
                       float z, bool clockwise);
void AddTrianglesToMesh(std::vector<Engine::Vector3>& vertices, std::vector<int>& indices,
                        std::span<const Triangle> triangles, float z, bool clockwise);

/// Moves the first point to the end.
void RotatePathClockwise(Path& path);
Engine::Rect aabbFromPath(const Path& path);
bool IsVector3ApproximatelyEqual(Engine::Vector3 a, Engine::Vector3 b);

}
