/*
 * After the frame's movement, a ray down from the tire finds the ground, and a sprite is laid flat
 * on the hit point with an alpha that follows the distance. The start records the sprite's colour
 * and its gap to the tire, which the later fades are measured against.
 */
#include "GameCore/Tire/Visual/ContactShadow.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/SpriteRenderer.h"
#include "GameCore/Utility/LayersUtility.h"

using namespace Engine;

namespace Tolvane2::Tires {

void ContactShadow::Describe(Fields& field) {
    field("_tire", _tire);
    field("_shadow", _shadow);
    field("_offsetFromGround", _offsetFromGround);
    field("_distanceToFullFade", _distanceToFullFade);
    field("_additionalRotation", _additionalRotation);
}

void ContactShadow::OnStart() {
    // Measured before the sprite is detached and moved, since this authored gap is the distance at
    // which the shadow has its full strength.
    _originalDistanceFromOrigin = glm::distance(_tire->Position(), _shadow->GetTransform().Position());
    _startColor = _shadow->GetColor();
    _shadow->GetTransform().SetParent(nullptr);
}

void ContactShadow::OnDisable() {
    // The sprite has no parent any more, so it must be hidden explicitly.
    if (_shadow) _shadow->SetEnabled(false);
}

void ContactShadow::OnLateUpdate() {
    const Vector3 center = _tire->Position();
    const auto ground = Physics::Raycast(center, -UP, RAY_LENGHT, Helpers::LayersUtility::AllTireCollideLayers());
    if (!ground) {
        _shadow->SetEnabled(false);
        return;
    }
    const Vector3 position = ground->point + ground->normal * _offsetFromGround;
    const float distance = glm::distance(center, position);
    // With a starting gap of 0.5 and a full fade at 1, a distance of 0.75 gives 0.5, which halves
    // the starting alpha.
    const float fade = InverseLerp(_originalDistanceFromOrigin, _distanceToFullFade, distance);
    // The cross product lies in the ground plane at right angles to the tire's axle, so the patch
    // follows both the slope and the heading.
    const Quaternion along = LookRotation(glm::cross(ground->normal, _tire->Right()), ground->normal);
    _shadow->SetEnabled(distance < _distanceToFullFade);
    _shadow->SetColor(_startColor * Color{1, 1, 1, 1 - fade});
    _shadow->GetTransform().SetPositionAndRotation(position, along * _additionalRotation);
}

}
