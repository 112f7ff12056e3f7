/*
 * Holds position, rotation and scale as plain values, with conversions that read a parent
 * transform and leave the pose itself unchanged.
 */
#pragma once

#include "Engine/Math/Math.h"

namespace Engine {
class Fields;
class Transform;
}

namespace Tolvane2::Helpers {

/// An authored pose, relative to some parent.
struct LocalTransformData {
    Engine::Vector3 Position{0};
    Engine::Quaternion Rotation{};
    Engine::Vector3 Scale{1};

    LocalTransformData() = default;
    // Explicit, so a bare vector is not silently taken for a pose.
    explicit LocalTransformData(Engine::Vector3 position) : Position(position) {}
    LocalTransformData(Engine::Vector3 position, Engine::Vector3 scale) : Position(position), Scale(scale) {}
    LocalTransformData(Engine::Vector3 position, Engine::Quaternion rotation, Engine::Vector3 scale)
        : Position(position), Rotation(rotation), Scale(scale) {}

    static LocalTransformData Default() { return {}; }

    Engine::Vector3 ToWorldPosition(const Engine::Transform& parent) const;
    Engine::Quaternion ToWorldRotation(const Engine::Transform& parent) const;
    // The result has the same type but holds world values; converting it again would apply the
    // parent twice.
    LocalTransformData ToWorldData(const Engine::Transform& parent) const;

    void Describe(Engine::Fields& field);
};

}
