/*
 * Each frame turns the target and scales it along a looping curve.
 */
#include "GameCore/PickUps/StarRotate.h"

#include "Engine/Engine.h"

namespace Tolvane2::PickUps {

using namespace Engine;

void StarRotate::Describe(Fields& field) {
    field("_transformTarget", _transformTarget);
    field("_rotationSpeed", _rotationSpeed);
    field("_scaleCurve", _scaleCurve);
    field("_scaleDuration", _scaleDuration);
}

void StarRotate::OnUpdate() {
    _transformTarget->Rotate(_rotationSpeed * Time::DeltaTime());
    // Wraps round at the duration: 1.9 s plus a 0.2 s frame, in a 2 s pass, goes on from 0.1 s.
    _elapsedTime = Repeat(_elapsedTime + Time::DeltaTime(), _scaleDuration);
    _transformTarget->SetLocalScale(_initialScale * _scaleCurve.Evaluate(Clamp01(_elapsedTime / _scaleDuration)));
}

}
