/*
 * Connects two kinds of trigger, one for the tire and one for activators, to a single list of
 * actions. Both handlers share _accidentStarted, so whichever runs first decides how the actions
 * are played.
 */
#include "GameCore/Level/RoadAccidents/RoadAccidentZone.h"

#include "Engine/Engine.h"
#include "Engine/Physics/Collider.h"
#include "GameCore/Level/RoadAccidents/AccidentActions.h"
#include "GameCore/Level/RoadAccidents/TireTrigger.h"
#include "GameCore/Utility/LayersUtility.h"

namespace Tolvane2::Triggers {

void AccidentActivatorTrigger::OnTriggerEnter(Engine::Collider& other) {
    if (_wasActivated) return;
    // Objects without an activator leave the trigger armed.
    const auto activator = other.GetComponent<Level::RoadAccidents::AccidentActivator>();
    if (!activator) return;
    _wasActivated = true;
    DetectedObject.Raise(*activator);
}

}

namespace Tolvane2::Level::RoadAccidents {

using namespace Engine;

void AccidentActivator::OnCreate() { GetSceneObject().SetLayer(LayerNamed(Helpers::LayersUtility::TIRE)); }

void RoadAccidentZone::Describe(Fields& field) {
    field("_tireTrigger", _tireTrigger);
    field("_activatorTrigger", _activatorTrigger);
    field("_actions", _actions);
}

void RoadAccidentZone::OnStart() {
    if (_tireTrigger) _tireTrigger->DetectedTire.Add(this, &RoadAccidentZone::StartAccident);
    if (_activatorTrigger) _activatorTrigger->DetectedObject.Add(this, &RoadAccidentZone::StartAccidentWithoutTire);
}

void RoadAccidentZone::StartAccident(Tires::Tire& tire) {
    // The exchange sets the flag and returns its old value. It is set before the actions run, so
    // an action that sets off this zone again cannot restart the list.
    if (std::exchange(_accidentStarted, true)) return;
    for (const Ref<AccidentAction>& action : _actions) action->PlayAccidentByTire(tire);
}

void RoadAccidentZone::StartAccidentWithoutTire() {
    if (std::exchange(_accidentStarted, true)) return;
    for (const Ref<AccidentAction>& action : _actions) action->PlayAccidentWithoutTire();
}

}
