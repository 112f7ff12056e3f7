#pragma once

#include <memory>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class Material;

/// Sky and fog: `World::Get<Graphics>().atmosphere`.
struct Atmosphere {
    /// Null shows the camera's background. Its "_ShadowTint" colours all that the sun does not reach.
    std::shared_ptr<Material> skybox;
    Color fogColor = WHITE;
    float fogStart = 25;   // metres
    float fogDensity = 0;  // per metre; 0.003 hides 60% at 320 m

    void Describe(Fields& field);
};

/// Gives its scene an atmosphere, with the fields of `Atmosphere`, and takes it away again.
class SceneAtmosphere final : public EngineComponent {
    void Describe(Fields& field) override { _atmosphere.Describe(field); }
    void OnEnable() override;
    void OnDisable() override;

    Atmosphere _atmosphere;
};

}
