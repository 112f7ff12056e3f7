/*
 * Answers ray, sphere and overlap queries. A query with usable input first syncs the colliders, so
 * that moves since the last step count, then has the search tree propose candidates by their
 * bounding boxes and tests the actual shapes of those that pass the filter. Casts keep the nearest
 * hit, and a ray is a cast with radius 0. Overlaps fill the caller's span.
 */
#include "Engine/Physics/Physics.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "Engine/Physics/PhysicsWorld.h"

namespace Engine::Physics {
namespace {

constexpr float MAX_CAST_DISTANCE = 10'000;  // metres

struct Filter {
    LayerMask layers;
    QueryTriggers triggers;

    bool Accepts(const ColliderProxy& collider) const {
        return layers.Contains(collider.Layer()) && (triggers == QueryTriggers::Include || !collider.IsTrigger());
    }
};

PhysicsWorld& SyncedWorld() {
    auto& world = World::Get<PhysicsWorld>();
    world.SyncColliders();
    return world;
}

/// Finds the first collider in the way of a sphere, or of a ray if the radius is 0.
class Cast final : public btBroadphaseRayCallback {
public:
    Cast(Vector3 origin, float radius, Vector3 heading, float length, Filter filter)
        : _from(ToBullet(origin, Quaternion())),
          _to(ToBullet(origin + heading * length, Quaternion())),
          _radius(radius),
          _length(length),
          _filter(filter) {
        for (int axis = 0; axis < 3; ++axis) {
            // The tree multiplies by these inverses when it tests boxes. The large number stands
            // in for infinity on an axis along which the cast does not move.
            m_rayDirectionInverse[axis] = heading[axis] == 0 ? BT_LARGE_FLOAT : 1 / heading[axis];
            m_signs[axis] = heading[axis] < 0;
        }
        // The heading has length 1, so the tree measures in metres and stops looking at the cast's
        // end.
        m_lambda_max = length;
    }

    std::optional<RaycastHit> Run() {
        const btVector3 reach(_radius, _radius, _radius);
        // The boxes are widened by the radius, or the tree would miss those that only the sphere's
        // side touches.
        SyncedWorld().SearchTree().rayTest(_from.getOrigin(), _to.getOrigin(), *this, -reach, reach);
        return _hit;
    }

private:
    bool process(const btBroadphaseProxy* entry) override {
        ColliderProxy* collider = ColliderProxy::Of(*entry);
        // A body's own entry has no ColliderProxy. Its colliders have entries of their own and are
        // found through these.
        if (!collider || !_filter.Accepts(*collider)) return true;
        if (_radius > 0)
            SweepSphere(*collider);
        else if (collider->GetShape().Get()->getShapeType() == BOX_SHAPE_PROXYTYPE)
            ShootRayAtBox(*collider);
        else
            ShootRay(*collider);
        // Goes on even after a hit, since a later candidate may be nearer.
        return true;
    }

    void SweepSphere(ColliderProxy& collider) {
        const btSphereShape sphere(_radius);
        btCollisionWorld::ClosestConvexResultCallback result(_from.getOrigin(), _to.getOrigin());
        btCollisionWorld::objectQuerySingle(&sphere, _from, _to, &collider.Bullet(), collider.GetShape().Get(),
                                            collider.Pose(), result, 0);
        if (result.hasHit())
            Offer(collider, result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld);
    }

    void ShootRay(ColliderProxy& collider) {
        btCollisionWorld::ClosestRayResultCallback result(_from.getOrigin(), _to.getOrigin());
        btCollisionWorld::rayTestSingle(_from, _to, &collider.Bullet(), collider.GetShape().Get(), collider.Pose(),
                                        result);
        if (result.hasHit())
            Offer(collider, result.m_closestHitFraction, result.m_hitPointWorld, result.m_hitNormalWorld);
    }

    /// Exact, where the library's search is off by centimetres on a box as large as a floor.
    void ShootRayAtBox(ColliderProxy& collider) {
        const btVector3 halfSize = static_cast<btBoxShape*>(collider.GetShape().Get())->getHalfExtentsWithMargin();
        // In the box's own axes its faces are square to the axes, however it is turned.
        const btVector3 start = collider.Pose().invXform(_from.getOrigin());
        const btVector3 way = collider.Pose().invXform(_to.getOrigin()) - start;
        // Both are fractions of the way. With a half size of 1 and a ray from x = -3 to x = 7, the
        // near face at -1 is crossed at 0.2 and the far one at 0.4, so the hit is at 0.2 of 10 m,
        // which is 2 m.
        float entry = -1;
        float exit = 1;
        btVector3 normal(0, 0, 0);
        for (int axis = 0; axis < 3; ++axis) {
            if (way[axis] == 0) {
                // Parallel to this pair of faces, the ray either misses the box or is not limited
                // by them.
                if (std::abs(start[axis]) > halfSize[axis]) return;
                continue;
            }
            const float nearFace = -std::copysign(halfSize[axis], way[axis]);
            exit = std::min(exit, (-nearFace - start[axis]) / way[axis]);
            // The ray is inside only when it has passed the near faces of all axes, so the last
            // one crossed is the face that it hits and gives the normal.
            if (const float crossing = (nearFace - start[axis]) / way[axis]; crossing > entry) {
                entry = crossing;
                normal.setZero();
                normal[axis] = std::copysign(1.0f, nearFace);
            }
        }
        // A negative entry means that the ray starts inside the box or has it behind, which is no
        // hit. An entry after the exit means that it passes by or ends too early.
        if (entry >= 0 && entry <= exit)
            Offer(collider, entry, _from.getOrigin().lerp(_to.getOrigin(), entry), collider.Pose().getBasis() * normal);
    }

    void Offer(ColliderProxy& collider, float fraction, const btVector3& point, const btVector3& normal) {
        const float distance = fraction * _length;
        // At equal distances the first one found stays.
        if (!_hit || distance < _hit->distance)
            _hit = {FromBullet(point), Normalized(FromBullet(normal)), distance, collider.Owner()};
    }

    btTransform _from;
    btTransform _to;
    float _radius;
    float _length;
    Filter _filter;
    std::optional<RaycastHit> _hit;
};

}

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask layers,
                                  QueryTriggers triggers) {
    return SphereCast(origin, 0, direction, maxDistance, layers, triggers);
}

std::optional<RaycastHit> SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                     LayerMask layers, QueryTriggers triggers) {
    const Vector3 heading = Normalized(direction);
    // A NaN or an infinity in the origin, heading or radius shows up in the sum, and the negated
    // comparison also turns away a NaN distance.
    if (!IsFinite(origin + heading * radius) || heading == Vector3(0) || !(maxDistance > 0)) return std::nullopt;
    // The cap keeps the end point finite for an endless cast, and a negative radius makes it a
    // ray.
    return Cast(origin, std::max(radius, 0.0f), heading, std::min(maxDistance, MAX_CAST_DISTANCE), {layers, triggers})
        .Run();
}

int OverlapSphere(Vector3 center, float radius, std::span<Ref<Collider>> results, LayerMask layers,
                  QueryTriggers triggers) {
    // Adding the radius to the centre checks both at once. A radius of 0 is allowed and tests a
    // point.
    if (!IsFinite(center + radius) || radius < 0) return 0;
    const Filter filter{layers, triggers};
    const btSphereShape sphere(radius);
    const btTransform pose = ToBullet(center, Quaternion());
    std::size_t count = 0;
    SyncedWorld().ForEachColliderIn(ToBullet(center - radius), ToBullet(center + radius), [&](ColliderProxy& collider) {
        // Once the span is full, further colliders are passed over, so the count never exceeds its
        // size. Which ones get in depends on the order of the search, not on distance.
        if (count < results.size() && filter.Accepts(collider) &&
            Overlap(sphere, pose, *collider.GetShape().Get(), collider.Pose()))
            results[count++] = collider.Owner();
    });
    return static_cast<int>(count);
}

void SyncTransforms() { SyncedWorld(); }

}
