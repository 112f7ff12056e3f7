/*
 * Moves a stored colour towards the glow or the original colour, depending on speed, and writes it
 * to the material in each frame that the tire is alive and rolling. Otherwise the last colour
 * stays.
 */
#include "GameCore/Tire/Visual/TireGlowColor.h"

#include "Engine/Engine.h"
#include "Engine/Render/Material.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/Visual/TireVisual.h"

using namespace Engine;

namespace Tolvane2::Tires {
namespace {

constexpr std::string_view RIM_COLOR = "_RimColor";

Color MoveColorTowards(Color current, Color target, float maxStep) {
    const Color way = target - current;
    const float length = glm::length(Vector4(way.r, way.g, way.b, way.a));
    // Equal colours have a length of 0 and return here, before the division.
    return length <= maxStep ? target : current + way * (maxStep / length);
}

}

void TireGlowColor::Describe(Fields& field) {
    field("_tire", _tire);
    field("_originalColor", _originalColor);
    field("_glowColor", _glowColor);
    field("_velocityToStartGlow", _velocityToStartGlow);
    field("_glowSpeed", _glowSpeed);
    field("_glowStopSpeed", _glowStopSpeed);
}

void TireGlowColor::OnUpdate() {
    if (!_tire->IsAliveAndRolling()) return;
    const float excess = _tire->Movement()->VelocityMagnitude() - _velocityToStartGlow;
    // At 23 m/s the excess is 5 and the rate 0.5 per second, so white takes about 2.8 seconds to
    // turn red; cooling back takes about 0.3.
    const float rate = excess < 0 ? _glowStopSpeed : excess * _glowSpeed;
    _currentColor = MoveColorTowards(_currentColor, excess < 0 ? _originalColor : _glowColor, rate * Time::DeltaTime());
    _tire->Visual()->MainMaterial().SetColor(RIM_COLOR, _currentColor);
}

}
