/*
 * Matches scenery that the tire runs through with authored impact data. When a collider enters the
 * trigger, the detector takes the tire's current speed and asks the container for an entry with
 * the object's tag and a fitting speed range. A match is raised as an event for others to act on;
 * without one nothing happens.
 */
#include "GameCore/Level/Environment/EnvironmentDetector.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "GameCore/Audio/SoundData.h"
#include "GameCore/Tire/Tire.h"
#include "GameCore/Tire/TireMovement.h"

namespace Tolvane2::Level::Environment {

using namespace Engine;

void TagImpactData::Describe(Fields& field) {
    field("_tag", _tag);
    field("_velocityToActivate", _velocityToActivate);
    field("_impactSound", _impactSound);
    field("_particlesColor", _particlesColor);
    field("_impactParticles", _impactParticles);
    field("_rotation", _rotation);
    field("_scale", _scale);
}

void EnvironmentImpactDataContainer::Describe(Fields& field) { field("_allImpactData", _allImpactData); }

const TagImpactData* EnvironmentImpactDataContainer::TryGetImpactDataFor(Ref<SceneObject> object,
                                                                         float velocity) const {
    if (!object) return nullptr;
    // Entries are tried in authored order, so where two share a tag and their ranges overlap, the
    // earlier one wins. With the default range of 3 to 100, a speed of 2 matches nothing.
    for (const TagImpactData& impact : _allImpactData)
        if (impact.Tag() == object->Tag() && impact.VelocityToActivate().IsValueIn(velocity)) return &impact;
    return nullptr;
}

void EnvironmentDetector::Describe(Fields& field) {
    field("_tire", _tire);
    field("_allEnvironmentImpacts", _allEnvironmentImpacts);
}

void EnvironmentDetector::OnTriggerEnter(Collider& other) {
    const float speed = _tire->Movement()->VelocityMagnitude();
    if (const TagImpactData* impact = _allEnvironmentImpacts->TryGetImpactDataFor(other.GetSceneObject(), speed))
        DetectedEnvironmentImpact.Raise(*impact);
}

}
