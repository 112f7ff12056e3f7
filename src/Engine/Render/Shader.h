#pragma once

#include <memory>
#include <string>

#include "Engine/Render/DeviceCopy.h"
#include "Engine/Render/PropertyBlock.h"

namespace Engine {

/// The GLSL source of both stages in "Shaders/<name>.glsl"; assets/Shaders/README.md says how one is written.
class Shader {
public:
    static std::shared_ptr<Shader> Load(const std::string& name);

    const std::string& Name() const { return _name; }
    const std::string& Source() const { return _source; }
    /// Every property that it offers.
    const PropertyBlock& Defaults() const { return _defaults; }
    /// Whether it samples the picture of the 3D scene, which only the overlay can.
    bool ReadsScene() const { return _readsScene; }

    std::shared_ptr<DeviceCopy>& OnDevice() const { return _onDevice; }

private:
    std::string _name;
    std::string _source;
    PropertyBlock _defaults;
    bool _readsScene = false;
    mutable std::shared_ptr<DeviceCopy> _onDevice;
};

}
