#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Material;
class TriangleBatches;

enum class PostEffectType { Vignette, RadialBlur };

struct PostEffect {
    PostEffectType type = PostEffectType::Vignette;
    bool active = true;
    float intensity = 0;  // the vignette's opacity in the corners; the blur's strength, 0 to about 10
    Color color = BLACK;  // of the vignette

    void Describe(Fields& field);
};

/// Effects over the whole 3D picture, under the UI: `{"effects": [{"type": "Vignette", "intensity": 0.2}]}`. An effect
/// that is off or has no intensity costs nothing.
class PostProcessVolume final : public EngineComponent {
public:
    std::span<PostEffect> Effects() { return _effects; }
    void Draw(TriangleBatches& overlay);

private:
    void Describe(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<PostEffect> _effects;
    std::shared_ptr<Material> _blur;
};

}
