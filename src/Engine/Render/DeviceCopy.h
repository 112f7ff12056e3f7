#pragma once

namespace Engine {

/// What the graphics device keeps for a mesh, texture or shader. Made when that is first drawn, and owned by it.
class DeviceCopy {
public:
    virtual ~DeviceCopy() = default;
};

}
