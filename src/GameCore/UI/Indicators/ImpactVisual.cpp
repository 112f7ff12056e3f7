/*
 * Turns a hard impact into a short pulse of a canvas group's opacity. The handler only sets the
 * peak and rewinds the clock, and OnUpdate plays the curve from there, so an impact during a flash
 * restarts it with its own peak.
 */
#include "GameCore/UI/Indicators/ImpactVisual.h"

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireSensors.h"
#include "GameCore/Utility/MathUtility.h"

namespace Tolvane2::UI {

using namespace Engine;
using Utilities::MathUtility::RemapClamped;

void ImpactVisual::Describe(Fields& field) {
    field("_canvasGroup", _canvasGroup);
    field("_minImpactToStart", _minImpactToStart);
    field("_maxImpactToMax", _maxImpactToMax);
    field("_minAlpha", _minAlpha);
    field("_maxAlpha", _maxAlpha);
    field("_alphaCurve", _alphaCurve);
    field("_animationTime", _animationTime);
}

void ImpactVisual::OnStart() {
    _tire->GetCollisionDetector()->ImpactDetected.Add(this, &ImpactVisual::OnImpactDetected);
    _canvasGroup->SetAlpha(0);
}

void ImpactVisual::OnImpactDetected(Tires::Tire&, float impactPower) {
    if (impactPower < _minImpactToStart) return;
    // With the defaults, a power of 7.5 lies halfway from 5 to 10 and gives a peak of 0.75; above
    // 10 it stays 1.
    _targetAlpha = RemapClamped(impactPower, _minImpactToStart, _maxImpactToMax, _minAlpha, _maxAlpha);
    _passedTime = 0;
}

void ImpactVisual::OnUpdate() {
    // Tested before time is added, so the frame that passes the end still draws the curve's last
    // value.
    if (_passedTime > _animationTime) return;
    _passedTime += Time::DeltaTime();
    _canvasGroup->SetAlpha(_targetAlpha * Clamp01(_alphaCurve.Evaluate(Clamp01(_passedTime / _animationTime))));
}

}
