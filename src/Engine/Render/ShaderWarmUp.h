#pragma once

#include <memory>
#include <vector>

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class Material;

/// Draws an empty triangle with each of its "materials" in its first frames, in every pass. Shaders are compiled on
/// first use, and this moves the wait for those that the first view lacks behind the loading cover.
///
/// In software a shader is compiled again for the state in which it is drawn, and the state of a scene's very first
/// frame differs from that of the frames after it: a material that is first shown much later, such as the flag of the
/// finish, still cost its frame 30 to 50 ms after a warm-up of one frame. A second frame of warm-up covers it.
class ShaderWarmUp final : public Renderer {
public:
    void Draw(DrawList& list) override;

private:
    static constexpr int FRAMES = 2;

    void Describe(Fields& field) override;

    std::vector<std::shared_ptr<const Material>> _materials;
    Mesh _shaded;
    Mesh _unshaded;  // apart, since the draws of one mesh become one call
    int _framesDrawn = 0;
};

}
