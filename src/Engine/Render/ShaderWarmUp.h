#pragma once

#include <memory>
#include <vector>

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class Material;

/// Draws an empty triangle with each of its "materials" in its first frame, in every pass. Shaders are compiled on
/// first use, and this moves the wait for those that the first view lacks behind the loading cover.
class ShaderWarmUp final : public Renderer {
public:
    void Draw(DrawList& list) override;

private:
    void Describe(Fields& field) override;

    std::vector<std::shared_ptr<const Material>> _materials;
    Mesh _shaded;
    Mesh _unshaded;  // apart, since the draws of one mesh become one call
};

}
