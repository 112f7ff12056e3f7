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

    static LocalTransformData Default() { return {}; }

    Engine::Vector3 ToWorldPosition(const Engine::Transform& parent) const;
    Engine::Quaternion ToWorldRotation(const Engine::Transform& parent) const;
    LocalTransformData ToWorldData(const Engine::Transform& parent) const;

    void Describe(Engine::Fields& field);
};

}
