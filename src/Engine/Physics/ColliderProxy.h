#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <optional>

#include "Engine/Physics/Shape.h"

namespace Engine {

class BodyProxy;
class PhysicsWorld;

/// A collider's place in the physics world. It is told when its transform moves, and catches up only when the world
/// next looks, so one that stands still costs nothing.
///
/// It is in the world's search tree but not among the objects that a step goes through. Without a body it is what
/// bodies collide with; with one it only serves queries and triggers, and the body collides in its stead.
class ColliderProxy final : public Object {
public:
    /// What it has done since triggers were last detected.
    enum class Motion { None, Appeared, Moved };

    explicit ColliderProxy(Collider& owner);

    void Enable();
    void Disable();
    void Reshape();
    void Sync();

    /// Null for a body's entry in the search tree.
    static ColliderProxy* Of(const btBroadphaseProxy& entry);

    Collider& Owner() const { return _owner; }
    int Layer() const { return _owner.GetSceneObject().Layer(); }
    bool IsTrigger() const { return _owner.IsTrigger(); }
    BodyProxy* Body() const { return _body; }
    /// Counts up through the world's life, anew with each enabling; 0 while disabled.
    std::uint64_t Serial() const { return _serial; }

    const Shape& GetShape() const { return _shape; }
    btCollisionObject& Bullet() { return _object; }
    const btTransform& Pose() const { return _object.getWorldTransform(); }
    /// Relative to the position and rotation of its body's object.
    const btTransform& PoseInBody() const { return _poseInBody; }
    void ApplyMaterialTo(btCollisionObject& object) const;

    Motion GetMotion() const { return _motion; }
    /// The straight way that it has come since triggers were last detected; zero after a jump.
    btVector3 Travel() const;
    void ForgetTravel() { _travelStart.reset(); }
    void Settle();
    void LeaveBody();

private:
    void RequestSync();
    void Rebuild();
    void Withdraw();
    void Place();
    btTransform MeasurePoseInBody() const;

    Collider& _owner;
    PhysicsWorld& _world;
    BodyProxy* _body = nullptr;
    Shape _shape;
    btCollisionObject _object;
    btTransform _poseInBody = btTransform::getIdentity();
    std::uint64_t _serial = 0;
    Motion _motion = Motion::None;
    std::optional<btVector3> _travelStart;
    Vector3 _builtScale{1};
    const Transform* _builtParent = nullptr;
    bool _needsRebuild = true;
    bool _isWaitingForSync = false;
    bool _isNew = true;
};

}
