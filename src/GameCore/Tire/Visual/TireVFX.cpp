#include "GameCore/Tire/Visual/TireVFX.h"

#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/TrailRenderer.h"
#include "GameCore/Tire/Tire.h"

using namespace Engine;

namespace Tolvane2::Tires::VFX {

void TireVFX::Describe(Fields& field) {
    field("_tire", _tire);
    field("_rocksTrail", _rocksTrail);
    field("_driftTrail", _driftTrail);
    field("_landParticles", _landParticles);
    field("_trails", _trails);
    field("_landVelocityParticlesMultiplier", _landVelocityParticlesMultiplier);
    field("_maxLandVelocityParticles", _maxLandVelocityParticles);
}

void TireVFX::OnStart() {
    GetTransform().SetParent(nullptr);
    for (const Ref<ParticleSystem>& trail : {_rocksTrail, _driftTrail}) {
        trail->SetEmissionEnabled(false);
        trail->Play();
    }
    _tire->Movement()->GetGroundChecker()->LandedWithTime.Add(this, &TireVFX::OnLanded);
    _tire->Teleported.Add(this, &TireVFX::OnTeleported);
}

void TireVFX::OnLateUpdate() {
    FollowTire();
    const TireMovement& movement = *_tire->Movement();
    const bool raisesDust = movement.GetGroundChecker()->IsGrounded() && _tire->IsAlive() && !_tire->IsFrozen();
    _rocksTrail->SetEmissionEnabled(raisesDust);
    _driftTrail->SetEmissionEnabled(raisesDust && movement.IsDrifting());
}

void TireVFX::FollowTire() {
    GetTransform().SetPositionAndRotation(_tire->Position(), LookRotation(_tire->Movement()->UnrotatedForward()));
}

void TireVFX::OnLanded(Vector3 /*point*/, float airTime) {
    if (!_tire->IsAliveAndRolling()) return;
    FollowTire();
    _landParticles->Emit(std::min(RoundToInt(_landVelocityParticlesMultiplier * airTime), _maxLandVelocityParticles));
}

void TireVFX::OnTeleported() {
    FollowTire();
    for (const Ref<TrailRenderer>& trail : _trails) trail->Clear();
}

}
