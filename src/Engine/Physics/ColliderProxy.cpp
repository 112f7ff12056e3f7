/*
 * Brings a collider's changes into the physics world late and in one go. Moves, new settings and
 * enabling all end in RequestSync, which queues the proxy at most once; Sync then either rebuilds
 * the shape or just moves the object. Motion and travel add up from there until Settle starts a
 * new round of trigger detection.
 */
#include "Engine/Physics/ColliderProxy.h"

#include "Engine/Physics/BodyProxy.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

ColliderProxy::ColliderProxy(Collider& owner) : _owner(owner), _world(World::Get<PhysicsWorld>()) {
    _object.setUserPointer(this);
    _object.setActivationState(ISLAND_SLEEPING);
    owner.GetTransform().Moved.Add(this, &ColliderProxy::RequestSync);
}

ColliderProxy* ColliderProxy::Of(const btBroadphaseProxy& entry) {
    return static_cast<ColliderProxy*>(static_cast<btCollisionObject*>(entry.m_clientObject)->getUserPointer());
}

void ColliderProxy::Enable() {
    // Must come before Reshape, because RequestSync turns away a proxy whose serial is 0.
    _serial = _world.NextSerial();
    _isNew = true;
    ForgetTravel();
    Reshape();
}

void ColliderProxy::Disable() {
    _serial = 0;
    Withdraw();
}

void ColliderProxy::Reshape() {
    _needsRebuild = true;
    RequestSync();
}

void ColliderProxy::RequestSync() {
    if (_serial != 0 && !std::exchange(_isWaitingForSync, true)) _world.RequestSync(*this);
}

void ColliderProxy::Sync() {
    // Cleared even if the collider was disabled while waiting, or it could never be queued again.
    _isWaitingForSync = false;
    if (_serial == 0) return;

    const Transform& transform = _owner.GetTransform();
    // The shape is built to scale, and a new parent may mean another body. For other moves it is
    // enough to place the object anew.
    if (_needsRebuild || transform.WorldScale() != _builtScale || transform.Parent() != _builtParent) {
        Rebuild();
    } else if (_shape.Get()) {
        Place();
        _world.MoveFixture(_object);
    }
    if (_body && !IsTrigger()) {
        const btTransform pose = MeasurePoseInBody();
        // When collider and body move together this pose stays equal and the body keeps its shape.
        // Only a shift against the body has it put together again.
        if (!(std::exchange(_poseInBody, pose) == pose)) _body->Reshape();
    }

    // The world is told once per round. A new collider remains Appeared however often it moves
    // before Settle.
    if (_motion == Motion::None) _world.NoteMotion(*this);
    _motion = _isNew ? Motion::Appeared : Motion::Moved;
}

void ColliderProxy::Rebuild() {
    // Comes before the shape is replaced: Detach compares the old shape with the body's, and
    // neither body nor world may be left holding a shape that is gone.
    Withdraw();
    _needsRebuild = false;
    _builtScale = _owner.GetTransform().WorldScale();
    _builtParent = _owner.GetTransform().Parent();

    const Ref<Rigidbody> rigidbody = _owner.AttachedRigidbody();
    ShapeRecipe recipe = _owner.Recipe();
    if (rigidbody && recipe.kind == ShapeRecipe::Kind::Triangles) recipe.kind = ShapeRecipe::Kind::Hull;
    _shape = Shape(recipe, _builtScale);
    // Without a shape, such as for a missing mesh, it joins neither the world nor a body.
    if (!_shape.Get()) return;

    _object.setCollisionShape(_shape.Get());
    ApplyMaterialTo(_object);
    Place();
    _world.AddFixture(_object, rigidbody || IsTrigger() ? Role::Intangible : Role::Obstacle);
    if (!rigidbody) return;
    _body = rigidbody->_proxy.get();
    _body->Attach(*this);
}

void ColliderProxy::Withdraw() {
    LeaveBody();
    _world.RemoveFixture(_object);
}

void ColliderProxy::LeaveBody() {
    if (_body) std::exchange(_body, nullptr)->Detach(*this);
}

void ColliderProxy::Place() {
    const Transform& transform = _owner.GetTransform();
    const Vector3 middle = transform.TransformPoint(_owner.Center()) + transform.Rotation() * _shape.Offset();
    _object.setWorldTransform(ToBullet(middle, transform.Rotation()));
}

/// From local values alone, so that it stays exactly the same wherever the body goes.
btTransform ColliderProxy::MeasurePoseInBody() const {
    const Transform& top = _body->GetTransform();
    Vector3 position = _owner.Center();
    Quaternion rotation;
    for (const Transform* link = &_owner.GetTransform(); link && link != &top; link = link->Parent()) {
        position = link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * position);
        rotation = link->LocalRotation() * rotation;
    }
    // The body's scale applies, but not its position or rotation, as the result is relative to
    // those. A child at local x = 1 with its centre at 0, under a body scaled by 2, ends up at x =
    // 2. For a collider on the body's own object the loop does nothing, and only its centre is
    // scaled.
    return ToBullet(position * top.WorldScale() + rotation * _shape.Offset(), rotation);
}

void ColliderProxy::ApplyMaterialTo(btCollisionObject& object) const {
    const PhysicsMaterial material = _owner.GetMaterial() ? *_owner.GetMaterial() : PhysicsMaterial();
    object.setFriction(material.friction);
    object.setRestitution(material.bounciness);
    SetContactLayer(object, Layer());
}

btVector3 ColliderProxy::Travel() const {
    // Without a start, after ForgetTravel, the travel is zero until Settle sets one.
    const btVector3 travel = Pose().getOrigin() - _travelStart.value_or(Pose().getOrigin());
    return travel.length() <= MAX_TRAVEL_PER_STEP ? travel : btVector3(0, 0, 0);
}

void ColliderProxy::Settle() {
    _motion = Motion::None;
    _isNew = false;
    _travelStart = Pose().getOrigin();
}

}
