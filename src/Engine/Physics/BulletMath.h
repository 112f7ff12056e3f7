/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, one component at
 * a time.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "Engine/Math/Math.h"

// The physics library does not care about handedness, so numbers pass through unchanged.
namespace Engine {

inline btVector3 ToBullet(Vector3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// Bullet's quaternion takes w last, the engine's takes it first.
inline btTransform ToBullet(Vector3 position, const Quaternion& rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

// One sum is enough, as nothing can cancel a NaN or an infinity: opposite infinities add up to
// NaN.
inline bool IsFinite(Vector3 vector) { return std::isfinite(vector.x + vector.y + vector.z); }

}
