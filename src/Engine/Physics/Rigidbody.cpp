/*
 * Turns the settings and requests of a rigid body component into calls on its Bullet body, which a
 * proxy owns. Velocities and forces are checked for finite values and then passed on in world
 * space; the mode of a force decides whether it is scaled by mass and whether it acts at once or
 * through the next step. Enabling the component also reshapes the colliders on its object and
 * below it.
 */
#include "Engine/Physics/Rigidbody.h"

#include "Engine/Data/Fields.h"
#include "Engine/Physics/BodyProxy.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Transform.h"

namespace Engine {
namespace {

btVector3 Checked(Vector3 vector) {
    // Stops NaN and infinity at the call that brought them; inside the solver they would spread to
    // the bodies in contact.
    if (!IsFinite(vector)) throw std::invalid_argument("A rigid body was given a vector that is not finite");
    return ToBullet(vector);
}

bool IsInstant(ForceMode mode) { return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange; }
bool IgnoresMass(ForceMode mode) { return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange; }

}

// The settings are declared before the proxy, so they exist while it is built and until it is
// destroyed.
Rigidbody::Rigidbody() : _proxy(std::make_unique<BodyProxy>(*this, _settings)) {}
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetIsKinematic(bool isKinematic) {
    // The exchange yields the old value, so the proxy restarts only on a real change.
    if (std::exchange(_settings.isKinematic, isKinematic) != isKinematic) _proxy->Restart();
}

Vector3 Rigidbody::Velocity() const {
    return IsKinematic() ? Vector3(0) : FromBullet(_proxy->Bullet().getLinearVelocity());
}

Vector3 Rigidbody::AngularVelocity() const {
    return IsKinematic() ? Vector3(0) : FromBullet(_proxy->Bullet().getAngularVelocity());
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    if (IsKinematic()) return;
    _proxy->Bullet().setLinearVelocity(Checked(velocity));
    // Bullet does not move a sleeping body, even when it has been given a velocity.
    _proxy->Bullet().activate();
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (IsKinematic()) return;
    _proxy->Bullet().setAngularVelocity(Checked(velocity));
    _proxy->Bullet().activate();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // Null means that the body takes no forces now, and the request is dropped.
    btRigidBody* body = _proxy->ReadyForForces();
    if (!body) return;
    // Undoes the division by mass that Bullet performs: an acceleration of 3 m/s² on 2 kg becomes
    // 6 N.
    const btVector3 push = Checked(IgnoresMass(mode) ? force * Mass() : force);
    IsInstant(mode) ? body->applyCentralImpulse(push) : body->applyCentralForce(push);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    btRigidBody* body = _proxy->ReadyForForces();
    if (!body) return;
    btVector3 twist = Checked(torque);
    if (IgnoresMass(mode)) {
        const btMatrix3x3& axes = body->getWorldTransform().getBasis();
        // The inertia is known about the body's own axes. Multiplying with the matrix on the right
        // turns the vector into them, the inertia scales it there, and the matrix on the left
        // turns it back. Without rotation, 3 rad/s² about z with an inertia of 4 becomes 12 N m.
        twist = axes * (body->getLocalInertia() * (twist * axes));
    }
    IsInstant(mode) ? body->applyTorqueImpulse(twist) : body->applyTorque(twist);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    btRigidBody* body = _proxy->ReadyForForces();
    if (!body) return;
    const btVector3 push = Checked(IgnoresMass(mode) ? force * Mass() : force);
    // Bullet expects the point relative to the centre of mass, but still along the world's axes.
    const btVector3 lever = Checked(position) - body->getCenterOfMassPosition();
    IsInstant(mode) ? body->applyImpulse(push, lever) : body->applyForce(push, lever);
}

Vector3 Rigidbody::Position() const { return _proxy->SimulatedPose().position; }
Quaternion Rigidbody::Rotation() const { return _proxy->SimulatedPose().rotation; }
void Rigidbody::Teleport(Vector3 position, const Quaternion& rotation) { _proxy->Teleport({position, rotation}); }
bool Rigidbody::IsSleeping() const { return !_proxy->Bullet().isActive(); }

void Rigidbody::Describe(Fields& field) {
    field("mass", _settings.mass);
    field("inertia", _settings.inertia);
    field("linearDamping", _settings.linearDamping);
    field("angularDamping", _settings.angularDamping);
    field("maxAngularSpeed", _settings.maxAngularSpeed);
    field("useGravity", _settings.useGravity);
    field("isKinematic", _settings.isKinematic);
    field("interpolate", _settings.interpolate);
    field("canSleep", _settings.canSleep);
    // Written as a negation so that NaN is refused too.
    if (field.IsFilling() && !(_settings.mass > 0)) throw DataError("the mass must be above 0");
}

void Rigidbody::OnEnable() {
    _proxy->Enable();
    ReattachColliders(GetTransform());
}

void Rigidbody::OnDisable() { _proxy->Disable(); }

// Goes through the whole hierarchy and does not stop at a child that has a rigid body of its own.
void Rigidbody::ReattachColliders(const Transform& below) {
    for (const auto& component : below.GetSceneObject().Components())
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->Reshape();
    for (const Transform* child : below.Children()) ReattachColliders(*child);
}

}
