/*
 * Builds Bullet shapes from recipes and tests two placed shapes for overlap. The scale is worked
 * into the dimensions and vertices, so the finished shape carries none, and sizes near zero are
 * raised to a minimum. Along with the shape, the builders record its half thickness and, for
 * hulls, an offset of its middle. The overlap test measures the distance between two convex
 * shapes, or between a convex one and the triangles near it.
 */
#include "Engine/Physics/Shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "Engine/Render/Mesh.h"

namespace Engine {
namespace {

constexpr float MIN_EXTENT = 0.001f;  // metres: what is scaled to nothing keeps this
constexpr float EDGE_ROUNDING = 0.02f;
constexpr float RIM_ROUNDING = 0.1f;  // lets a wheel roll over its rim and fall flat

float Smallest(Vector3 vector) { return std::min({vector.x, vector.y, vector.z}); }
float Largest(Vector3 vector) { return std::max({vector.x, vector.y, vector.z}); }

template <class AlongX, class AlongY, class AlongZ, class... Args>
std::unique_ptr<btCollisionShape> MakeAlong(Axis axis, const Args&... args) {
    if (axis == Axis::X) return std::make_unique<AlongX>(args...);
    if (axis == Axis::Y) return std::make_unique<AlongY>(args...);
    return std::make_unique<AlongZ>(args...);
}

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults cores;  // the shapes without their margins
    // False means either that the cores themselves intersect or that the algorithm failed; the
    // status tells which, and a failure counts as no overlap.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), cores))
        return cores.status == btGjkEpaSolver2::sResults::Penetrating;
    // The margins lie around the cores: with two margins of 0.02, cores up to 0.04 apart touch. A
    // sphere's core is its centre and its margin the radius.
    return cores.distance <= a.getMargin() + b.getMargin();
}

struct TriangleOverlap final : btTriangleCallback {
    TriangleOverlap(const btConvexShape& convex, const btTransform& pose) : convex(convex), pose(pose) {}

    void processTriangle(btVector3* corners, int, int) override {
        // The callback cannot end Bullet's traversal, so it skips the remaining triangles after
        // the first hit.
        if (isFound) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would give the triangle a thickness.
        triangle.setMargin(0);
        isFound = ConvexOverlap(convex, pose, triangle, btTransform::getIdentity());
    }

    const btConvexShape& convex;
    btTransform pose;  // in the triangles' space
    bool isFound = false;
};

}

Shape::Shape(const ShapeRecipe& recipe, Vector3 scale) {
    using enum ShapeRecipe::Kind;
    // Without triangles no shape is made, and Get() returns null.
    const bool hasTriangles = recipe.mesh && recipe.mesh->TriangleCount() > 0;
    switch (recipe.kind) {
        case Sphere:
            // A sphere cannot be stretched, so the largest scale counts: radius 0.5 at scale (1,
            // 3, 2) gives 1.5.
            _halfThickness = std::max(recipe.radius * Largest(glm::abs(scale)), MIN_EXTENT);
            _shape = std::make_unique<btSphereShape>(_halfThickness);
            break;
        case Box: MakeBox(glm::max(glm::abs(recipe.size * scale) / 2.0f, MIN_EXTENT)); break;
        case Capsule:
        case Cylinder: MakeAxial(recipe, glm::abs(scale)); break;
        case Hull:
            if (hasTriangles) MakeHull(*recipe.mesh, scale);
            break;
        case Triangles:
            if (hasTriangles) MakeTriangles(*recipe.mesh, scale);
            break;
    }
}

void Shape::MakeBox(Vector3 halfSize) {
    _halfThickness = Smallest(halfSize);
    _shape = std::make_unique<btBoxShape>(ToBullet(halfSize));
    // Bullet takes a box's margin out of its size, so the margin must stay below the half
    // thickness: 0.01 gets a margin of 0.005.
    _shape->setMargin(std::min(EDGE_ROUNDING, _halfThickness / 2));
}

void Shape::MakeAxial(const ShapeRecipe& recipe, Vector3 scale) {
    const int axis = static_cast<int>(recipe.axis) % 3;
    // The section stays round, so the greater scale of the two axes across is used; for axis 1
    // these are 2 and 0.
    const float radius = std::max(recipe.radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]), MIN_EXTENT);
    const float halfHeight = std::max(recipe.height * scale[axis] / 2, MIN_EXTENT);
    if (recipe.kind == ShapeRecipe::Kind::Capsule) {
        // Bullet counts a capsule's height without its caps. Height 2 and radius 0.5 leave 1 in
        // between; a height below twice the radius leaves 0, which is a sphere.
        const float straightPart = 2 * std::max(halfHeight - radius, 0.0f);
        _halfThickness = radius;
        _shape = MakeAlong<btCapsuleShapeX, btCapsuleShape, btCapsuleShapeZ>(recipe.axis, radius, straightPart);
        return;
    }
    Vector3 halfSize(radius);
    halfSize[axis] = halfHeight;
    _halfThickness = Smallest(halfSize);
    _shape = MakeAlong<btCylinderShapeX, btCylinderShape, btCylinderShapeZ>(recipe.axis, ToBullet(halfSize));
    _shape->setMargin(std::min(RIM_ROUNDING, _halfThickness * 0.7f));
}

/// Keeps the outermost vertex towards each face, edge and corner of the mesh's bounds.
void Shape::MakeHull(const Mesh& mesh, Vector3 scale) {
    Vector3 min = mesh.vertices.front();
    Vector3 max = min;
    for (const Vector3& vertex : mesh.vertices) {
        min = glm::min(min, vertex);
        max = glm::max(max, vertex);
    }
    // A flat mesh has no size along one axis, and the directions below are divided by it.
    const Vector3 size = glm::max(max - min, MIN_EXTENT);
    // The points are stored relative to this middle, so whoever places the shape has to add the
    // offset.
    _offset = (min + max) / 2.0f * scale;
    // A hull's margin lies outside its points, unlike a box's, and so adds to the thickness.
    _halfThickness = Smallest(glm::abs(size * scale)) / 2 + EDGE_ROUNDING;

    auto hull = std::make_unique<btConvexHullShape>();
    for (int cell = 0; cell < 27; ++cell) {
        // The cell's three base-3 digits, less one, give a direction: 5 becomes (1, 0, -1), and 13
        // is the centre, which is skipped. Dividing by the size gives a long mesh's short sides
        // equal weight.
        const Vector3 outwards = Vector3(cell % 3 - 1, cell / 3 % 3 - 1, cell / 9 - 1) / size;
        if (outwards == Vector3(0)) continue;
        const auto reach = [outwards](Vector3 vertex) { return glm::dot(vertex, outwards); };
        const btVector3 point = ToBullet(std::ranges::max(mesh.vertices, {}, reach) * scale - _offset);
        // An empty hull has no first point whose address it could return.
        const std::span kept(hull->getNumPoints() > 0 ? hull->getUnscaledPoints() : nullptr, hull->getNumPoints());
        // One vertex is often the outermost in several directions and is kept once. The bounds are
        // computed after the loop instead of at each point.
        if (std::ranges::find(kept, point) == kept.end()) hull->addPoint(point, false);
    }
    hull->setMargin(EDGE_ROUNDING);
    hull->recalcLocalAabb();
    _shape = std::move(hull);
}

void Shape::MakeTriangles(const Mesh& mesh, Vector3 scale) {
    _triangles = std::make_unique<btTriangleMesh>();
    _triangles->preallocateVertices(static_cast<int>(mesh.vertices.size()));
    _triangles->preallocateIndices(static_cast<int>(mesh.triangles.size()));
    // Duplicates are not merged, because that would shift the vertices away from the mesh's
    // indices.
    for (const Vector3& vertex : mesh.vertices) _triangles->findOrAddVertex(ToBullet(vertex * scale), false);
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
        _triangles->addTriangleIndices(mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]);
    // The shape reads the triangle data in place, so _triangles is declared first and outlives it.
    _shape = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
}

bool Overlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB) {
    // Puts the convex shape first; if neither is convex, the answer is false without a second
    // call.
    if (!a.isConvex()) return b.isConvex() && Overlap(b, poseB, a, poseA);
    const auto& convex = static_cast<const btConvexShape&>(a);
    if (b.isConvex()) return ConvexOverlap(convex, poseA, static_cast<const btConvexShape&>(b), poseB);

    // Triangles are reported in the space of their own shape, so the convex one is brought there.
    TriangleOverlap search(convex, poseB.inverseTimes(poseA));
    btVector3 min, max;
    convex.getAabb(search.pose, min, max);
    static_cast<const btConcaveShape&>(b).processAllTriangles(&search, min, max);
    return search.isFound;
}

}
