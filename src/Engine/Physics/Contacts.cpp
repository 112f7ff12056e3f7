#include "Engine/Physics/Contacts.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <algorithm>

namespace Engine {
namespace {

constexpr float MIN_FACE_ALIGNMENT = 0.7071f;  // cos 45°; a contact that leans further is with a real edge
constexpr float PIERCING_DEPTH = 0.02f;        // metres

bool IsTriangle(const btCollisionObjectWrapper& side) {
    return side.getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE;
}

/// Makes it a contact with the triangle's plane, whichever mesh the neighbouring triangle belongs to.
void FlattenContact(btManifoldPoint& contact, const btCollisionObjectWrapper& a, const btCollisionObjectWrapper& b) {
    const bool isGroundB = IsTriangle(b);
    const btCollisionObjectWrapper& ground = isGroundB ? b : a;
    const btCollisionObjectWrapper& body = isGroundB ? a : b;
    const btVector3* corners = static_cast<const btTriangleShape*>(ground.getCollisionShape())->m_vertices1;
    const btVector3 area = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
    if (area.fuzzyZero()) return;

    btVector3 normal = ground.getWorldTransform().getBasis() * area.normalized();
    const btTransform& pose = body.getWorldTransform();
    const btVector3 corner = ground.getWorldTransform() * corners[0];
    if (normal.dot(pose.getOrigin() - corner) < 0) normal = -normal;
    const float alignment = normal.dot(isGroundB ? contact.m_normalWorldOnB : -contact.m_normalWorldOnB);
    // A thin shape that has cut deep into the surface would be pushed out on the far side.
    const bool isPiercing = alignment < 0 && contact.m_distance1 < -PIERCING_DEPTH;
    if (alignment < MIN_FACE_ALIGNMENT && !isPiercing) return;

    // Shapes with flat sides keep their points: they need several to lie still.
    const auto& shape = static_cast<const btConvexShape&>(*body.getCollisionShape());
    btVector3& onBody = isGroundB ? contact.m_positionWorldOnA : contact.m_positionWorldOnB;
    if (isPiercing || shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        onBody = pose * shape.localGetSupportingVertex(-normal * pose.getBasis());
    contact.m_distance1 = normal.dot(onBody - corner);
    (isGroundB ? contact.m_positionWorldOnB : contact.m_positionWorldOnA) = onBody - normal * contact.m_distance1;
    contact.m_normalWorldOnB = isGroundB ? normal : -normal;
    contact.m_localPointA = a.getCollisionObject()->getWorldTransform().invXform(contact.m_positionWorldOnA);
    contact.m_localPointB = b.getCollisionObject()->getWorldTransform().invXform(contact.m_positionWorldOnB);
}

bool RefineContact(btManifoldPoint& contact, const btCollisionObjectWrapper* a, int, int,
                   const btCollisionObjectWrapper* b, int, int) {
    contact.m_combinedRestitution =
        std::max(a->getCollisionObject()->getRestitution(), b->getCollisionObject()->getRestitution());
    if (IsTriangle(*a) || IsTriangle(*b)) FlattenContact(contact, *a, *b);
    return true;
}

}

void InstallContactRefinement() { gContactAddedCallback = RefineContact; }

}
