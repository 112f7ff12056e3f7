#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>

#include "Engine/Core/World.h"
#include "Engine/Physics/ColliderProxy.h"
#include "Engine/Physics/CollisionMatrix.h"
#include "Engine/Physics/Triggers.h"

class btRigidBody;

namespace Engine {

/// Metres. A longer move within one step is a jump: it pushes nothing, and passes through no trigger.
inline constexpr float MAX_TRAVEL_PER_STEP = 2;

/// Contacts arise only between a dynamic object and an obstacle or another dynamic one.
enum class Role { Dynamic = 1, Obstacle = 2, Intangible = 4 };

inline void SetContactLayer(btCollisionObject& object, int layer) { object.setUserIndex(layer); }

/// Steps the bodies, detects triggers, and holds the search tree of all colliders. Private to this folder.
class PhysicsWorld final : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void Describe(Fields& field) override;
    Vector3 Gravity() const { return _gravity; }
    const CollisionMatrix& Matrix() const { return _matrix; }
    btBroadphaseInterface& SearchTree();

    /// Calls `visit` with each collider whose bounds touch the box.
    template <class Visit>
    void ForEachColliderIn(const btVector3& min, const btVector3& max, Visit visit) {
        struct Search final : btBroadphaseAabbCallback {
            explicit Search(Visit& visit) : visit(visit) {}
            bool process(const btBroadphaseProxy* entry) override {
                if (ColliderProxy* collider = ColliderProxy::Of(*entry)) visit(*collider);
                return true;
            }
            Visit& visit;
        } search(visit);
        SearchTree().aabbTest(min, max, search);
    }

    std::uint64_t NextSerial() { return ++_lastSerial; }
    void RequestSync(ColliderProxy& collider) { _unsynced.emplace_back(collider); }
    void SyncColliders();
    void NoteMotion(ColliderProxy& collider) { _triggers.NoteMotion(collider); }

    // A fixture is in the search tree only: steps never go through it.
    void AddFixture(btCollisionObject& object, Role role);
    void MoveFixture(btCollisionObject& object);
    void RemoveFixture(btCollisionObject& object);

    void Enlist(BodyProxy& body) { _bodies.push_back(&body); }
    void Dismiss(BodyProxy& body) { std::erase(_bodies, &body); }
    void AddBody(btRigidBody& body, Role role);
    void RemoveBody(btRigidBody& body);

private:
    struct Simulation;

    void OnInput() override;
    void OnSimulate() override;
    void OnSimulated() override;

    Vector3 _gravity{0, -9.81f, 0};
    CollisionMatrix _matrix;
    std::unique_ptr<Simulation> _simulation;
    Triggers _triggers;
    std::vector<BodyProxy*> _bodies;
    std::vector<Ref<ColliderProxy>> _unsynced;
    std::uint64_t _lastSerial = 0;
};

}
