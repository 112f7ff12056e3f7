/*
 * Mediates between a Bullet body and a transform by means of three poses: the latest simulated
 * one, the one before it, and the one last written to the transform. If the transform no longer
 * holds what was written, someone else has moved it, and the body takes that over. A change of
 * shape merely takes the body out of the Bullet world; CatchUp builds it anew and adds it before
 * the next step or force. After each step the new pose is read back, and Show writes a blend of
 * the last two.
 */
#include "Engine/Physics/BodyProxy.h"

#include <LinearMath/btTransformUtil.h>

#include "Engine/Core/Time.h"
#include "Engine/Physics/ColliderProxy.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Scene/Transform.h"

namespace Engine {
namespace {

// A body falls asleep after two seconds below both.
constexpr float SLEEP_SPEED = 0.3f;          // m/s
constexpr float SLEEP_ANGULAR_SPEED = 0.8f;  // rad/s

/// Metres. A thinner body could pass through triangles within a sub-step, so its way is searched ahead.
constexpr float SAFE_HALF_THICKNESS = 0.35f;

bool IsSolid(const ColliderProxy* collider) { return !collider->IsTrigger(); }

bool operator==(const BodyProxy::Pose& a, const BodyProxy::Pose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

}

// It has no motion state, since poses are carried over by hand. The body begins with the empty
// shape and enters the Bullet world only in Build.
BodyProxy::BodyProxy(Rigidbody& owner, const Rigidbody::Settings& settings)
    : _owner(owner), _settings(settings), _body(1, nullptr, &_noShape) {
    _colliders.reserve(2);
    _body.setFlags(BT_DISABLE_WORLD_GRAVITY);  // and no gyroscopic forces
    _body.setSleepingThresholds(SLEEP_SPEED, SLEEP_ANGULAR_SPEED);
}

void BodyProxy::Enable() {
    _world = &World::Get<PhysicsWorld>();
    _world->Enlist(*this);
    // With all three equal, no foreign move is detected and there is nothing to blend from.
    _pose = _previousPose = _shownPose = TransformPose();
}

void BodyProxy::Disable() {
    if (!_world) return;
    // Reshape has the collider rebuilt at the next sync, when it looks for another active body.
    // LeaveBody leads back to Detach, which takes it off this list and so brings the loop to its
    // end.
    while (!_colliders.empty()) {
        _colliders.back()->Reshape();
        _colliders.back()->LeaveBody();
    }
    Restart();
    std::exchange(_world, nullptr)->Dismiss(*this);
}

void BodyProxy::Restart() {
    Reshape();
    _body.setLinearVelocity({0, 0, 0});
    _body.setAngularVelocity({0, 0, 0});
    _body.clearForces();
    _pose = _previousPose = _shownPose = TransformPose();
}

void BodyProxy::Attach(ColliderProxy& collider) {
    _colliders.push_back(&collider);
    if (IsSolid(&collider)) Reshape();
}

void BodyProxy::Detach(ColliderProxy& collider) {
    std::erase(_colliders, &collider);
    // A trigger is not part of the shape, so a lone solid collider's shape survives its leaving; a
    // compound is dropped in either case. The comparison relies on the collider still having its
    // old shape, which is why it withdraws before it makes a new one.
    if (collider.GetShape().Get() == _body.getCollisionShape() || _compound) Reshape();
}

// The order matters: the body leaves the world before its shape changes, and lets go of the
// compound before that is destroyed. It then keeps the empty shape until Build.
void BodyProxy::Reshape() {
    if (_body.isInWorld()) _world->RemoveBody(_body);
    _body.setCollisionShape(&_noShape);
    _compound.reset();
}

btRigidBody* BodyProxy::ReadyForForces() {
    if (!_world || _settings.isKinematic) return nullptr;
    // Syncing may attach colliders or take the body out of the world for a new shape, so it has to
    // come before CatchUp, which puts the body back.
    _world->SyncColliders();
    CatchUp();
    _body.activate();
    return &_body;
}

BodyProxy::Pose BodyProxy::SimulatedPose() {
    if (!_world) return TransformPose();
    TakeOverTransform();
    return _pose;
}

void BodyProxy::Teleport(const Pose& pose) {
    GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
    _pose = _previousPose = _shownPose = TransformPose();
    Jump();
}

void BodyProxy::CatchUp() {
    // The pose comes first, because Build places the body by it.
    TakeOverTransform();
    if (!_body.isInWorld()) Build();
}

// Position and rotation are taken over separately, since an interpolated transform lags behind the
// simulation. If x was shown as 5 while the simulation is at 6, and someone sets it to 8, both
// poses get 8 and nothing is blended across the jump. An untouched rotation keeps its simulated
// value instead of falling back to the shown one.
void BodyProxy::TakeOverTransform() {
    const Pose actual = TransformPose();
    if (actual == _shownPose) return;
    if (actual.position != _shownPose.position) _pose.position = _previousPose.position = actual.position;
    if (actual.rotation != _shownPose.rotation) _pose.rotation = _previousPose.rotation = actual.rotation;
    _shownPose = actual;
    // A kinematic body must not jump here: FollowKinematically needs its old place to work out a
    // velocity.
    if (!_settings.isKinematic) Jump();
}

void BodyProxy::Jump() {
    _body.setCenterOfMassTransform(MassPose());
    _body.activate();
    // Otherwise the jump would count as a way travelled when triggers are detected.
    for (ColliderProxy* collider : _colliders) collider->ForgetTravel();
}

void BodyProxy::Build() {
    // To Bullet, a mass of 0 means that no force can move the body.
    const float mass = _settings.isKinematic ? 0 : _settings.mass;
    // Stays in use if there is neither a solid collider to calculate from nor an inertia in the
    // settings.
    btVector3 inertia(mass, mass, mass);
    const auto firstSolid = std::ranges::find_if(_colliders, IsSolid);
    const bool isSolid = firstSolid != _colliders.end();
    // Assemble adds to this, so it has to start from zero.
    _centerOfMass = Vector3(0);
    if (isSolid) {
        btCollisionShape& shape = Assemble(**firstSolid);
        shape.calculateLocalInertia(mass, inertia);
        _body.setCollisionShape(&shape);
        (*firstSolid)->ApplyMaterialTo(_body);
        const float halfThickness = (*firstSolid)->GetShape().HalfThickness();
        // A threshold of 0 turns the search ahead off. A half thickness of 0.1 m gives a threshold
        // and a swept radius of 0.05 m each; at 0.5 m there is no search.
        _body.setCcdMotionThreshold(halfThickness < SAFE_HALF_THICKNESS ? halfThickness / 2 : 0);
        _body.setCcdSweptSphereRadius(halfThickness / 2);
    }
    if (!_settings.isKinematic && _settings.inertia != Vector3(0)) inertia = ToBullet(_settings.inertia);

    _body.setMassProps(mass, inertia);
    // The callback flag makes Bullet call the contact refinement for this body's contacts.
    _body.setCollisionFlags(_settings.isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                  : btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // The flag set in the constructor keeps the Bullet world from giving the body its gravity, so
    // it is given here.
    _body.setGravity(ToBullet(_settings.useGravity ? _world->Gravity() : Vector3(0)));
    _body.setDamping(_settings.linearDamping, _settings.angularDamping);
    // Has to follow Assemble, which determines the centre of mass that this pose is about.
    _body.setCenterOfMassTransform(MassPose());
    // Forced, because Bullet ignores a plain change of state once deactivation is disabled.
    _body.forceActivationState(_settings.canSleep && !_settings.isKinematic ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    _body.setDeactivationTime(0);
    _world->AddBody(_body, !isSolid ? Role::Intangible : _settings.isKinematic ? Role::Obstacle : Role::Dynamic);
}

/// The mass is centred between the solid colliders.
btCollisionShape& BodyProxy::Assemble(const ColliderProxy& firstSolid) {
    // Two solid colliders at x = 0 and x = 2 put the centre at x = 1, and become children at -1
    // and +1.
    const auto count = std::ranges::count_if(_colliders, IsSolid);
    for (const ColliderProxy* collider : _colliders)
        if (IsSolid(collider))
            _centerOfMass += FromBullet(collider->PoseInBody().getOrigin()) / static_cast<float>(count);
    // A single collider that is not turned can lend its shape directly, since the centre of mass
    // already accounts for its position. A turned one needs a compound to hold the rotation.
    if (count == 1 && firstSolid.PoseInBody().getBasis() == btMatrix3x3::getIdentity())
        return *firstSolid.GetShape().Get();

    _compound = std::make_unique<btCompoundShape>(false);
    const btTransform toMassCenter = ToBullet(-_centerOfMass, Quaternion());
    for (const ColliderProxy* collider : _colliders)
        if (IsSolid(collider))
            _compound->addChildShape(toMassCenter * collider->PoseInBody(), collider->GetShape().Get());
    return *_compound;
}

void BodyProxy::BeforeStep() {
    CatchUp();
    if (_settings.isKinematic) FollowKinematically();
}

/// The velocity is what lets it push and carry other bodies.
void BodyProxy::FollowKinematically() {
    const btTransform target = MassPose();
    btVector3 velocity(0, 0, 0);
    btVector3 spin(0, 0, 0);
    // The body still stands where the last step left it, so the difference is this step's way. A
    // longer one counts as a jump and leaves the velocity at zero, so that nothing in the way is
    // flung off.
    if (target.getOrigin().distance(_body.getWorldTransform().getOrigin()) <= MAX_TRAVEL_PER_STEP)
        btTransformUtil::calculateVelocity(_body.getWorldTransform(), target, Time::FIXED_DELTA_TIME, velocity, spin);
    _body.setLinearVelocity(velocity);
    _body.setAngularVelocity(spin);
    _body.setWorldTransform(target);
    _body.setInterpolationWorldTransform(target);
}

void BodyProxy::LimitSpin() {
    _body.setAngularVelocity(ToBullet(ClampLength(FromBullet(_body.getAngularVelocity()), _settings.maxAngularSpeed)));
}

void BodyProxy::AfterStep() {
    if (_settings.isKinematic) return;
    // Done for sleeping bodies too: both poses then agree, which lets Show recognise rest.
    _previousPose = _pose;
    if (_body.isActive()) {
        _pose.rotation = FromBullet(_body.getOrientation());
        // Undoes MassPose. With the centre of mass 1 m above an unturned object, a body at y = 5
        // puts the object at y = 4.
        _pose.position = FromBullet(_body.getCenterOfMassPosition()) - _pose.rotation * _centerOfMass;
        _isAtRest = false;
    }
    Show(1);
}

void BodyProxy::Show(float blend) {
    if (_settings.isKinematic || _isAtRest) return;
    TakeOverTransform();
    // The final pose is still written this once; later calls return early until a step finds the
    // body active again.
    _isAtRest = !_body.isActive() && _pose == _previousPose;
    if (blend >= 1 || !_settings.interpolate || _pose == _previousPose)
        GetTransform().SetPositionAndRotation(_pose.position, _pose.rotation);
    else
        GetTransform().SetPositionAndRotation(Lerp(_previousPose.position, _pose.position, blend),
                                              Lerp(_previousPose.rotation, _pose.rotation, blend));
    // Read back instead of copied, so that any rounding on the way through the transform is not
    // mistaken for a move by someone else.
    _shownPose = TransformPose();
}

BodyProxy::Pose BodyProxy::TransformPose() const { return {GetTransform().Position(), GetTransform().Rotation()}; }

btTransform BodyProxy::MassPose() const {
    return ToBullet(_pose.position + _pose.rotation * _centerOfMass, _pose.rotation);
}

}
