/*
 * Keeps the settings of the collider kinds and passes their life cycle on to a ColliderProxy,
 * which does the work in the physics world. The proxy calls back for AttachedRigidbody and Recipe
 * whenever it rebuilds, so a changed setting takes effect only with the next sync.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Data/Fields.h"
#include "Engine/Physics/ColliderProxy.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

using Kind = ShapeRecipe::Kind;

// Both are defined here because the header only declares ColliderProxy, and the owning pointer
// needs the whole type to delete it.
Collider::Collider() = default;
Collider::~Collider() = default;

// Begins at its own object and passes over inactive or disabled bodies, so a body further up can
// take the collider while a nearer one is off.
Ref<Rigidbody> Collider::AttachedRigidbody() const {
    for (const Transform* transform = &GetTransform(); transform; transform = transform->Parent())
        if (const auto body = transform->GetComponent<Rigidbody>(); body && body->IsActiveAndEnabled()) return body;
    return nullptr;
}

void Collider::Describe(Fields& field) {
    field("center", _center);
    field("isTrigger", _isTrigger);
    field("material", _material);
}

void Collider::Reshape() {
    // Before OnCreate there is no proxy; the new value simply waits in its field for the first
    // build.
    if (_proxy) _proxy->Reshape();
}

void Collider::OnCreate() { _proxy = std::make_unique<ColliderProxy>(*this); }

void Collider::OnEnable() {
    if (_proxy) _proxy->Enable();
}

void Collider::OnDisable() {
    if (_proxy) _proxy->Disable();
}

void SphereCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("radius", _radius);
}

void BoxCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("size", _size);
}

void AxialCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("radius", _radius);
    field("height", _height);
    field("axis", _axis);
}

void MeshCollider::Describe(Fields& field) {
    Collider::Describe(field);
    field("mesh", _mesh);
    field("convex", _isConvex);
}

ShapeRecipe SphereCollider::Recipe() const { return {.kind = Kind::Sphere, .radius = _radius}; }
ShapeRecipe BoxCollider::Recipe() const { return {.kind = Kind::Box, .size = _size}; }
ShapeRecipe CapsuleCollider::Recipe() const { return {Kind::Capsule, _radius, _height, _axis}; }
ShapeRecipe CylinderCollider::Recipe() const { return {Kind::Cylinder, _radius, _height, _axis}; }
ShapeRecipe MeshCollider::Recipe() const {
    // The recipe gets a bare pointer, null without a mesh, while the collider keeps its share in
    // the ownership.
    return {.kind = _isConvex ? Kind::Hull : Kind::Triangles, .mesh = _mesh.get()};
}

}
