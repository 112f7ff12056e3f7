/*
 * Two effects share the tire's main material but write different properties, so they don't disturb
 * each other. The freeze effect sleeps until the frozen state changes and stops once its value
 * arrives, while the glow effect works in each frame of a live, rolling tire and keeps its own
 * copy of the colour.
 */
#include "GameCore/Tire/Visual/TireRimEffects.h"

#include "Engine/Engine.h"
#include "Engine/Render/Material.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/Visual/TireVisual.h"

using namespace Engine;

namespace Tolvane2::Tires {
namespace {

constexpr std::string_view RIM_MIN = "_RimMin";
constexpr std::string_view RIM_COLOR = "_RimColor";

Color MoveColorTowards(Color current, Color target, float maxStep) {
    const Color way = target - current;
    // The step is measured across all four channels together, so they move in a straight line and
    // arrive at the same time.
    const float length = glm::length(Vector4(way.r, way.g, way.b, way.a));
    return length <= maxStep ? target : current + way * (maxStep / length);
}

}

void TireFreezeRimColor::Describe(Fields& field) {
    field("_tire", _tire);
    field("_freezedRim", _freezedRim);
    field("_changeSpeed", _changeSpeed);
}

void TireFreezeRimColor::OnStart() {
    Material& material = _tire->Visual()->MainMaterial();
    _unfreezedRim = material.GetFloat(RIM_MIN);
    // Starting on the target means that a tire which is already frozen shows it at once, without a
    // fade.
    _currentRim = TargetRim();
    material.SetFloat(RIM_MIN, _currentRim);
    _tire->IsFrozenChanged.Add(this, [this] { SetEnabled(true); });
    // Nothing has to move yet; the event above wakes the component again.
    SetEnabled(false);
}

void TireFreezeRimColor::OnUpdate() {
    // The target is asked for anew in each frame, so a change of state during a fade needs no
    // extra handling.
    _currentRim = MoveTowards(_currentRim, TargetRim(), _changeSpeed * Time::DeltaTime());
    _tire->Visual()->MainMaterial().SetFloat(RIM_MIN, _currentRim);
    if (_currentRim == TargetRim()) SetEnabled(false);
}

float TireFreezeRimColor::TargetRim() const { return _tire->IsFrozen() ? _freezedRim : _unfreezedRim; }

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
    // The heating rate starts from 0 exactly at the threshold, so the colour holds there; just
    // below it, the fixed cooling rate takes over.
    const float rate = excess < 0 ? _glowStopSpeed : excess * _glowSpeed;
    _currentColor = MoveColorTowards(_currentColor, excess < 0 ? _originalColor : _glowColor, rate * Time::DeltaTime());
    _tire->Visual()->MainMaterial().SetColor(RIM_COLOR, _currentColor);
}

}
