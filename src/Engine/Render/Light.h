#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

enum class LightShadows { None, Soft };

/// The sun, shining along its object's forward axis. The one enabled last counts. Fields: "color",
/// "colorTemperature", "intensity" and "shadows".
class Light final : public EngineComponent {
public:
    static constexpr float NEUTRAL_TEMPERATURE = 6500;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Kelvin: lower is warmer.
    float ColorTemperature() const { return _colorTemperature; }
    void SetColorTemperature(float kelvin) { _colorTemperature = kelvin; }
    LightShadows Shadows() const { return _shadows; }
    void SetShadows(LightShadows shadows) { _shadows = shadows; }

    /// Colour, temperature and intensity together.
    Vector3 Radiance() const;

private:
    void Describe(Fields& field) override;
    void OnEnable() override;
    void OnDisable() override;

    Color _color = WHITE;
    float _colorTemperature = NEUTRAL_TEMPERATURE;
    float _intensity = 1;
    LightShadows _shadows = LightShadows::Soft;
};

}
