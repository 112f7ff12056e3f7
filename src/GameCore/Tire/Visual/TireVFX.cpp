#include "GameCore/Tire/Visual/TireVFX.h"

#include "Engine/Engine.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TrailRenderer.h"
#include "GameCore/Level/Environment/EnvironmentDetector.h"
#include "GameCore/Level/Obstacles/Obstacle.h"
#include "GameCore/Level/Obstacles/ObstaclesDetector.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/UI/PopUps/PopUpCreator.h"
#include "GameCore/VFX/IInstancedParticlesPlayer.h"

using namespace Engine;

namespace Tolvane2::Tires::VFX {

void TireVFX::Construct(Ref<UI::PopUp::IPopUpCreator> popUpCreator,
                        Ref<Tolvane2::VFX::IInstancedParticlesPlayer> particlesPlayer) {
    _popUpCreator = popUpCreator;
    _particlesPlayer = particlesPlayer;
}

void TireVFX::Describe(Fields& field) {
    field("_tire", _tire);
    field("_rocksTrail", _rocksTrail);
    field("_driftTrail", _driftTrail);
    field("_landParticles", _landParticles);
    field("_trails", _trails);
    field("_landVelocityParticlesMultiplier", _landVelocityParticlesMultiplier);
    field("_maxLandVelocityParticles", _maxLandVelocityParticles);
    field("_starIcon", _starIcon);
    field("_popUpScale", _popUpScale);
    field("_popUpTimeScale", _popUpTimeScale);
}

void TireVFX::OnStart() {
    GetTransform().SetParent(nullptr);
    for (const Ref<ParticleSystem>& trail : {_rocksTrail, _driftTrail}) {
        trail->SetEmissionEnabled(false);
        trail->Play();
    }
    _tire->Movement()->GetGroundChecker()->LandedWithTime.Add(this, &TireVFX::OnLanded);
    _tire->GetObstaclesDetector()->ObstacleDetected.Add(this, &TireVFX::OnObstacleDetected);
    _tire->Teleported.Add(this, &TireVFX::OnTeleported);
    _tire->EnvironmentImpactDetector()->DetectedEnvironmentImpact.Add(this, &TireVFX::OnEnvironmentImpact);
}

void TireVFX::OnLateUpdate() {
    FollowTire();
    // The ground is read every frame, so no state of the tire can leave the dust on in the air: a dead tire raises it
    // while it slides to a stop, and stops when it leaves the ground. A frozen tire is carried (rolled onto the ramp,
    // taken back to the road) and raises none, or puffs would hang in front of its face in the ramp's preview.
    const TireMovement& movement = *_tire->Movement();
    const bool raisesDust = movement.GetGroundChecker()->IsGrounded() && !_tire->IsFrozen();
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

void TireVFX::OnObstacleDetected(const Level::Obstacles::Obstacle& obstacle) {
    const int coins =
        RoundToInt(_tire->IncomeProperty()->TotalMoneyMultiplier() * static_cast<float>(obstacle.CoinsOnDestruction()));
    const Vector3 place = (_tire->Position() + obstacle.Position()) / 2.0f + NextPopUpOffset();
    _popUpCreator->ShowIconTextPopUpFromWorld(place, _starIcon, std::to_string(coins), _popUpScale, _popUpTimeScale);
}

/// The pop-ups of smashes in quick succession start one below the other, so that each can be read.
Vector3 TireVFX::NextPopUpOffset() {
    constexpr int ROWS = 3;
    constexpr float ROW_HEIGHT = 0.5f;  // metres
    constexpr double ROW_TIME = 0.4;    // seconds
    _popUpRow = Time::GameTime() < _popUpRowTakenUntil ? (_popUpRow + 1) % ROWS : 0;
    _popUpRowTakenUntil = Time::GameTime() + ROW_TIME;
    return -UP * ROW_HEIGHT * static_cast<float>(_popUpRow);
}

void TireVFX::OnEnvironmentImpact(const Level::Environment::TagImpactData& impact) {
    if (!_tire->IsAliveAndRolling()) return;
    _particlesPlayer->PlayParticlesColored(impact.ImpactParticles(), _tire->Movement()->FrontPoint(),
                                           Euler(impact.Rotation()), impact.ScaleVector(), impact.ParticlesColor());
}

void TireVFX::OnTeleported() {
    FollowTire();
    for (const Ref<TrailRenderer>& trail : _trails) trail->Clear();
}

}
