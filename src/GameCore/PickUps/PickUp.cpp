/*
 * Shows a pick-up with a shadow laid on the road below it, and takes it out of play when it is
 * collected or let go. Collecting also ends in `Release`, so `Released` is raised on both paths
 * and `PickedUp` on a collection alone.
 */
#include "GameCore/PickUps/PickUp.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "GameCore/Audio/SoundData.h"
#include "GameCore/Utility/LayersUtility.h"
#include "GameCore/VFX/IInstancedParticlesPlayer.h"

namespace Tolvane2::PickUps {

using namespace Engine;

namespace {

constexpr float SHADOW_REACH = 50;  // metres

}

void PickUp::Describe(Fields& field) {
    field("_pickUpType", _pickUpType);
    field("_particlesType", _particlesType);
    field("_particlesScale", _particlesScale);
    field("_sound", _sound);
    field("_fakeShadow", _fakeShadow);
    field("_additionalShadowRotation", _additionalShadowRotation);
}

void PickUp::Show(Vector3 position) {
    GetTransform().SetPosition(position);
    if (_fakeShadow) PlaceFakeShadow(position);
    GetSceneObject().SetActive(true);
}

void PickUp::PlaceFakeShadow(Vector3 origin) {
    const auto ground = Physics::Raycast(origin, -UP, SHADOW_REACH, Helpers::LayersUtility::EnvironmentRoadLayer());
    // Set on every showing, because a reused pick-up may have had its shadow hidden where no road
    // lay within reach.
    _fakeShadow->GetSceneObject().SetActive(ground.has_value());
    if (!ground) return;
    _fakeShadow->SetPositionAndRotation(ground->point + ground->normal * SHADOW_OFFSET_FROM_GROUND,
                                        LookRotation(ground->normal) * _additionalShadowRotation);
}

void PickUp::ActivatePickUp() {
    if (_instancedParticlesPlayer)
        _instancedParticlesPlayer->PlayParticles(_particlesType, GetTransform().Position(), GetTransform().Rotation(),
                                                 _particlesScale);
    // Listeners run while the pick-up is still active and in place, since `Release` comes after.
    PickedUp.Invoke(*this);
    Release();
}

void PickUp::Release() {
    GetSceneObject().SetActive(false);
    Released.Invoke(*this);
}

}
