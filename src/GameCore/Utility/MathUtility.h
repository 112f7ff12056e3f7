/*
 * Maps numbers between ranges, and rotations between a parent's space and the world.
 */
#pragma once

#include "Engine/Scene/Transform.h"

namespace Tolvane2::Utilities::MathUtility {

/// An empty source range gives `toMin`.
inline float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    // Not limited to the target range: from 0..10 to 0..100, 5 gives 50 and 15 gives 150.
    return fromMin == fromMax ? toMin : (value - fromMin) / (fromMax - fromMin) * (toMax - toMin) + toMin;
}

inline float RemapClamped(float value, float fromMin, float fromMax, float toMin, float toMax) {
    // Clamping the input first turns that 15 into 10, so the result stops at 100; fromMin must not
    // exceed fromMax.
    return Remap(Engine::Clamp(value, fromMin, fromMax), fromMin, fromMax, toMin, toMax);
}

inline Engine::Quaternion LocalToWorldRotation(const Engine::Quaternion& local, const Engine::Quaternion& parentWorld) {
    // The order matters: the local rotation applies first, then the parent's.
    return parentWorld * local;
}

inline Engine::Quaternion LocalToWorldRotation(const Engine::Quaternion& local, const Engine::Transform& parent) {
    return LocalToWorldRotation(local, parent.Rotation());
}

inline Engine::Quaternion WorldRotationToLocal(const Engine::Quaternion& world, const Engine::Quaternion& parentWorld) {
    // Undoes LocalToWorldRotation: the inverse cancels the parent factor on the left.
    return glm::inverse(parentWorld) * world;
}

inline Engine::Quaternion WorldRotationToLocal(const Engine::Quaternion& world, const Engine::Transform& parent) {
    return WorldRotationToLocal(world, parent.Rotation());
}

}
