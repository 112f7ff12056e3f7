/*
 * Each frame's speed becomes metres, and these become degrees of local x rotation; a teleport
 * starts the angle again from zero.
 */
#include "GameCore/Tire/Visual/FakeTireRotating.h"

#include "Engine/Engine.h"
#include "GameCore/Tire/Tire.h"

using namespace Engine;

namespace Tolvane2::Tires {

void FakeTireRotating::Describe(Fields& field) {
    field("_tire", _tire);
    field("_rotationMultiplierSpeed", _rotationMultiplierSpeed);
}

void FakeTireRotating::OnStart() {
    _tire->Teleported.Add(this, [this] { _xRotation = 0; });
}

void FakeTireRotating::OnUpdate() {
    const float metres = _tire->Movement()->VelocityMagnitude() * Time::DeltaTime();
    // At 20 m/s a frame of 0.02 s covers 0.4 m and adds 4 degrees. Wrapping keeps the angle from
    // growing without end and losing float precision.
    _xRotation = Repeat(_xRotation + metres * _rotationMultiplierSpeed, MAX_ANGLE);
    GetTransform().SetLocalEulerAngles(RIGHT * _xRotation);
}

}
