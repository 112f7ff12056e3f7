#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "Engine/Physics/BulletMath.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

class ColliderProxy;
class PhysicsWorld;

/// A rigid body's place in the physics world. It keeps the simulated body and the transform in agreement, whichever of
/// them was moved, and puts its shape together again after a change, when that is next needed.
class BodyProxy {
public:
    struct Pose {
        Vector3 position{};
        Quaternion rotation{};
    };

    BodyProxy(Rigidbody& owner, const Rigidbody::Settings& settings);

    void Enable();
    void Disable();
    /// Stops it, and starts over from where its transform is.
    void Restart();
    void Attach(ColliderProxy& collider);
    void Detach(ColliderProxy& collider);
    void Reshape();

    Transform& GetTransform() const { return _owner.GetTransform(); }
    btRigidBody& Bullet() { return _body; }
    /// Brings pose, shape and mass up to date. Null when forces mean nothing to it: while disabled or kinematic.
    btRigidBody* ReadyForForces();
    Pose SimulatedPose();
    void Teleport(const Pose& pose);

    // In the order of a step.
    void BeforeStep();
    void LimitSpin();
    void AfterStep();
    /// Puts the transform between the last two steps' poses, 0 to 1.
    void Show(float blend);

private:
    void CatchUp();
    void TakeOverTransform();
    void Jump();
    void Build();
    btCollisionShape& Assemble(const ColliderProxy& firstSolid);
    void FollowKinematically();
    Pose TransformPose() const;
    btTransform MassPose() const;

    Rigidbody& _owner;
    const Rigidbody::Settings& _settings;
    PhysicsWorld* _world = nullptr;  // while enabled
    std::vector<ColliderProxy*> _colliders;
    btEmptyShape _noShape;
    std::unique_ptr<btCompoundShape> _compound;
    btRigidBody _body;
    Vector3 _centerOfMass{0};  // along the object's axes, in metres
    Pose _pose;
    Pose _previousPose;
    Pose _shownPose;  // what the transform holds unless someone has moved it
    bool _isAtRest = false;
};

}
