#pragma once

#include "Engine/Scene/Transform.h"

namespace Tolvane2::Level::Chunks {

/// Where a road piece meets its neighbour, facing along the road. All in world space.
class ConnectionPoint final : public Engine::Component {
public:
    Engine::Vector3 Position() const { return GetTransform().Position(); }
    Engine::Vector3 Forward() const { return GetTransform().Forward(); }
    Engine::Quaternion Rotation() const { return GetTransform().Rotation(); }
    Engine::Vector3 EulerAngles() const { return GetTransform().EulerAngles(); }
};

}
