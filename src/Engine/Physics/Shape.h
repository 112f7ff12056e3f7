#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <memory>

#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/ShapeRecipe.h"

namespace Engine {

/// A collider's shape at its true size.
class Shape {
public:
    Shape() = default;
    Shape(const ShapeRecipe& recipe, Vector3 scale);

    /// Null for a mesh without triangles.
    btCollisionShape* Get() const { return _shape.get(); }
    /// Where the shape's middle lies relative to the collider's centre.
    Vector3 Offset() const { return _offset; }
    /// Across its thinnest side; 0 for bare triangles.
    float HalfThickness() const { return _halfThickness; }

private:
    void MakeBox(Vector3 halfSize);
    void MakeAxial(const ShapeRecipe& recipe, Vector3 scale);
    void MakeHull(const Mesh& mesh, Vector3 scale);
    void MakeTriangles(const Mesh& mesh, Vector3 scale);

    std::unique_ptr<btTriangleMesh> _triangles;
    std::unique_ptr<btCollisionShape> _shape;
    Vector3 _offset{0};
    float _halfThickness = 0;
};

/// Two sets of bare triangles never overlap.
bool Overlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b, const btTransform& poseB);

}
