/*
 * Registers the rigid body and the five collider types with the type registry in one call.
 */
#include "Engine/Physics/PhysicsTypes.h"

#include "Engine/Data/TypeRegistry.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<Rigidbody, SphereCollider, BoxCollider, CapsuleCollider, CylinderCollider, MeshCollider>();
}

}
