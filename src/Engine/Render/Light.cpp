/*
 * Multiplies the light's colour by the hue of its temperature and by its intensity, and keeps the
 * light in the list of `Graphics` from when it is enabled until it is disabled.
 */
#include "Engine/Render/Light.h"

#include "Engine/Data/Fields.h"
#include "Engine/Render/Graphics.h"

namespace Engine {
namespace {

/// The hue of a glowing body against that of daylight, with its brightest channel at 1.
Vector3 Glow(float kelvin) {
    constexpr float SECOND_RADIATION_CONSTANT = 14388;  // micrometre kelvins
    const Vector3 wavelengths{0.61f, 0.55f, 0.465f};    // micrometres
    const float coldness = 1 / Light::NEUTRAL_TEMPERATURE - 1 / Clamp(kelvin, 1000, 20000);
    // At 6500 K the exponent is 0 and the hue is white. At 3250 K it is about -3.6 for red and
    // -4.8 for blue, which leaves blue at 0.6 of red after the root below.
    const Vector3 power = glm::exp(SECOND_RADIATION_CONSTANT * coldness / wavelengths);
    // The exponent changes steadily with wavelength, so green lies between the other two and
    // cannot be the maximum.
    return glm::pow(power / std::max(power.r, power.b), Vector3(1 / 2.2f));
}

}

Vector3 Light::Radiance() const { return Vector3(_color.r, _color.g, _color.b) * Glow(_colorTemperature) * _intensity; }

void Light::Describe(Fields& field) {
    field("color", _color);
    field("colorTemperature", _colorTemperature);
    field("intensity", _intensity);
    field("shadows", _shadows);
}

void Light::OnEnable() { World::Get<Graphics>()._lights.push_back(this); }

void Light::OnDisable() { std::erase(World::Get<Graphics>()._lights, this); }

}
