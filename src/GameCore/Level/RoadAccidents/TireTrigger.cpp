/*
 * Filters colliders for the tire and raises DetectedTire until the limit is used up.
 */
#include "GameCore/Level/RoadAccidents/TireTrigger.h"

#include "Engine/Engine.h"
#include "GameCore/Helpers/TireUtility.h"
#include "GameCore/Tire/Tire.h"

namespace Tolvane2::Level::RoadAccidents {

using namespace Engine;

void TireTrigger::Describe(Fields& field) { field("_maxActivationsCount", _maxActivationsCount); }

void TireTrigger::OnTriggerEnter(Collider& other) {
    // A limit of 0 or less reports nothing. Colliders without a tire do not count.
    if (_detectionsCount >= _maxActivationsCount) return;
    const Ref<Tires::Tire> tire = Helpers::TireUtility::TryGetTireComponent(other);
    if (!tire) return;
    ++_detectionsCount;
    DetectedTire.Raise(*tire);
}

}
