/*
 * Runs the physics step on top of Bullet, with bodies and plain fixtures sharing one search tree.
 * A step keeps a strict order: moved colliders are synced, bodies prepared, the sub-steps
 * simulated, bodies told that the step is over, colliders synced again, and triggers updated last.
 * Which pairs may touch is settled by role and by layer together, in a filter that reads the
 * world's collision matrix.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "Engine/Core/Time.h"
#include "Engine/Data/Assets.h"
#include "Engine/Math/Random.h"
#include "Engine/Physics/BodyProxy.h"
#include "Engine/Physics/Contacts.h"

namespace Engine {
namespace {

constexpr int SUB_STEPS = 2;  // with one, a ball of 0.5 m radius passes through triangles at 35 m/s
constexpr int POOLED_CONTACTS = 512;
constexpr std::size_t LARGE_BATCH = 32;

// The mask that goes with a role's group bit: Dynamic (1) gets 1 | 2 = 3, Obstacle (2) gets 1, and
// Intangible gets 0, so it makes no contacts.
int PartnersOf(Role role) {
    constexpr int dynamic = static_cast<int>(Role::Dynamic);
    if (role == Role::Intangible) return 0;
    return role == Role::Dynamic ? dynamic | static_cast<int>(Role::Obstacle) : dynamic;
}

struct LayerFilter final : btOverlapFilterCallback {
    explicit LayerFilter(const CollisionMatrix& matrix) : matrix(matrix) {}

    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // One direction is enough, because the masks from PartnersOf are symmetric: a dynamic
        // object accepts an obstacle exactly as the obstacle accepts it.
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 && matrix.Allows(LayerOf(*a), LayerOf(*b));
    }
    static int LayerOf(const btBroadphaseProxy& entry) {
        // The user index is the layer that SetContactLayer stored, so it must be set before the
        // object enters the tree.
        return static_cast<const btCollisionObject*>(entry.m_clientObject)->getUserIndex();
    }

    const CollisionMatrix& matrix;
};

/// Sub-steps under our control, which keep the forces from one to the next.
struct Dynamics final : btDiscreteDynamicsWorld {
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    using btDiscreteDynamicsWorld::internalSingleStepSimulation;
};

btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = POOLED_CONTACTS;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = POOLED_CONTACTS;
    return sizes;
}

/// The same way in every run.
void Shuffle(std::vector<Ref<ColliderProxy>>& colliders) {
    RandomGenerator random;
    for (int count = static_cast<int>(colliders.size()); count > 1; --count)
        std::iter_swap(colliders.begin() + count - 1, colliders.begin() + random.Range(0, count));
}

}

struct PhysicsWorld::Simulation {
    explicit Simulation(const CollisionMatrix& matrix) : filter(matrix) {
        tree.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Bullet then refreshes the bounds of active objects only, not those of sleeping ones, in
        // each sub-step.
        dynamics.setForceUpdateAllAabbs(false);
        dynamics.getDispatchInfo().m_allowedCcdPenetration = 0.002f;  // the default is more than a thin body has
    }

    // The order of these members matters: the tree points to the filter, and the dynamics to the
    // four members before it, so the dynamics are built last and destroyed first.
    LayerFilter filter;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase tree;
    btSequentialImpulseConstraintSolver solver;
    Dynamics dynamics{&dispatcher, &tree, &solver, &configuration};
};

// The filter keeps a reference to the matrix, which is declared before the simulation. Settings
// read afterwards therefore take effect without being handed on.
PhysicsWorld::PhysicsWorld() : _simulation(std::make_unique<Simulation>(_matrix)), _triggers(*this) {
    Assets::ReadInto(*this, "Data/Physics/Settings.json");
    InstallContactRefinement();
    _bodies.reserve(256);
    _unsynced.reserve(1024);
}

// Defined here because Simulation is a complete type only in this file.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Describe(Fields& field) {
    field("gravity", _gravity);
    field("ignoredPairs", _matrix);
}

btBroadphaseInterface& PhysicsWorld::SearchTree() { return _simulation->tree; }

void PhysicsWorld::SyncColliders() {
    // Added in their order along a road, they would make the search tree one long branch.
    if (_unsynced.size() > LARGE_BATCH) Shuffle(_unsynced);
    // A reference may be empty by now, if its collider was destroyed after it asked for the sync.
    for (const Ref<ColliderProxy>& collider : _unsynced)
        if (collider) collider->Sync();
    _unsynced.clear();
}

void PhysicsWorld::AddFixture(btCollisionObject& object, Role role) {
    const btCollisionShape& shape = *object.getCollisionShape();
    btVector3 min, max;
    shape.getAabb(object.getWorldTransform(), min, max);
    // The handle stays on the object, where MoveFixture and RemoveFixture look it up.
    object.setBroadphaseHandle(SearchTree().createProxy(min, max, shape.getShapeType(), &object, static_cast<int>(role),
                                                        PartnersOf(role), &_simulation->dispatcher));
}

void PhysicsWorld::MoveFixture(btCollisionObject& object) {
    btVector3 min, max;
    object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
    SearchTree().setAabb(object.getBroadphaseHandle(), min, max, &_simulation->dispatcher);
}

void PhysicsWorld::RemoveFixture(btCollisionObject& object) {
    // An object that is not in the tree is left alone, so removing it twice does no harm.
    if (!object.getBroadphaseHandle()) return;
    SearchTree().destroyProxy(object.getBroadphaseHandle(), &_simulation->dispatcher);
    object.setBroadphaseHandle(nullptr);
}

void PhysicsWorld::AddBody(btRigidBody& body, Role role) {
    _simulation->dynamics.addRigidBody(&body, static_cast<int>(role), PartnersOf(role));
}

void PhysicsWorld::RemoveBody(btRigidBody& body) { _simulation->dynamics.removeRigidBody(&body); }

void PhysicsWorld::OnInput() {
    for (BodyProxy* body : _bodies) body->Show(1);
}

void PhysicsWorld::OnSimulate() {
    SyncColliders();
    for (BodyProxy* body : _bodies) body->BeforeStep();

    Dynamics& dynamics = _simulation->dynamics;
    // Gravity is applied once and forces are cleared once, around both sub-steps. A force added
    // before the step thus acts for its whole length, not just for the first half.
    dynamics.applyGravity();
    for (int subStep = 0; subStep < SUB_STEPS; ++subStep) {
        dynamics.internalSingleStepSimulation(Time::FIXED_DELTA_TIME / SUB_STEPS);
        for (BodyProxy* body : _bodies) body->LimitSpin();
    }
    dynamics.clearForces();

    for (BodyProxy* body : _bodies) body->AfterStep();
    // Brings the search tree up to date with what the step moved, since the trigger search reads
    // its bounds.
    SyncColliders();
    _triggers.Update();
}

void PhysicsWorld::OnSimulated() {
    for (BodyProxy* body : _bodies) body->Show(Time::PhysicsBlend());
}

}
