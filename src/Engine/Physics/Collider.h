#pragma once

#include <memory>

#include "Engine/Math/Math.h"
#include "Engine/Physics/PhysicsMaterial.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class ColliderProxy;
class Mesh;
class Rigidbody;
struct ShapeRecipe;

enum class Axis { X, Y, Z };

/// A shape that follows its transform, scale included, while it is enabled. It is part of the nearest `Rigidbody` at or
/// above its object, and otherwise an immovable part of the world.
///
/// A trigger stops nothing. After each physics step it reports the colliders and triggers that it has begun or ceased
/// to overlap, to the components of both colliders' objects and of their bodies' objects. Two colliders without a body
/// meet only once one of them moves, and those of one body never do. Being disabled counts as leaving.
///
/// Fields: "center", "isTrigger", "material".
class Collider : public EngineComponent {
public:
    Collider();
    ~Collider() override;

    Vector3 Center() const { return _center; }
    bool IsTrigger() const { return _isTrigger; }
    const std::shared_ptr<PhysicsMaterial>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<PhysicsMaterial> material) { Change(_material, material); }

    Ref<Rigidbody> AttachedRigidbody() const;
    void Describe(Fields& field) override;

protected:
    template <class T>
    void Change(T& field, const T& value) {
        if (std::exchange(field, value) != value) Reshape();
    }

private:
    friend class ColliderProxy;
    friend class Rigidbody;

    virtual ShapeRecipe Recipe() const = 0;
    void Reshape();
    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;

    Vector3 _center{0};
    bool _isTrigger = false;
    std::shared_ptr<PhysicsMaterial> _material;
    std::unique_ptr<ColliderProxy> _proxy;
};

/// Fields: "radius". The largest of the scales applies.
class SphereCollider final : public Collider {
public:
    void SetRadius(float radius) { Change(_radius, radius); }
    void Describe(Fields& field) override;

private:
    ShapeRecipe Recipe() const override;

    float _radius = 0.5f;
};

/// Fields: "size".
class BoxCollider final : public Collider {
public:
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { Change(_size, size); }
    void Describe(Fields& field) override;

private:
    ShapeRecipe Recipe() const override;

    Vector3 _size{1};
};

/// A shape that is round about one axis. Fields: "radius", "height" (from end to end), "axis".
class AxialCollider : public Collider {
public:
    void Describe(Fields& field) override;

protected:
    float _radius = 0.5f;
    float _height = 2;
    Axis _axis = Axis::Y;
};

class CapsuleCollider final : public AxialCollider {
    ShapeRecipe Recipe() const override;
};

/// Its rims are rounded by up to 0.1 m. A wheel: `{"axis": "X", "radius": 0.5, "height": 0.3}`.
class CylinderCollider final : public AxialCollider {
    ShapeRecipe Recipe() const override;
};

/// A mesh's triangles, or with "convex" a simple hull around them. On a `Rigidbody` it is always the hull.
/// Fields: "mesh", "convex". Without a mesh it touches nothing.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { Change(_mesh, mesh); }
    void Describe(Fields& field) override;

private:
    ShapeRecipe Recipe() const override;

    std::shared_ptr<const Mesh> _mesh;
    bool _isConvex = false;
};

}
