#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level::RoadAccidents {

/// Marks a moving object, such as a boulder, that sets off accidents of its own. It joins the tire's layer, so that
/// triggers notice it as they do the tire.
class AccidentActivator final : public Engine::Component {
    void OnCreate() override;
};

}

namespace Tolvane2::Triggers {

/// Reports the first activator that enters this object's trigger.
class AccidentActivatorTrigger final : public Engine::Component {
public:
    Engine::Event<Level::RoadAccidents::AccidentActivator&> DetectedObject;

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    bool _wasActivated = false;
};

/// Marks, for authors, a collider that has nothing to see. It does nothing in play.
class ColliderVisualization final : public Engine::Component {};

}

namespace Tolvane2::Level::RoadAccidents {

class AccidentAction;
class TireTrigger;

/// A scripted roadside event: plays its actions in order, once, for the tire or an activator, whichever comes first.
class RoadAccidentZone final : public Engine::Component {
public:
    void StartAccident(Tires::Tire& tire);
    void StartAccidentWithoutTire();

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;

    Engine::Ref<TireTrigger> _tireTrigger;                              // may be null
    Engine::Ref<Triggers::AccidentActivatorTrigger> _activatorTrigger;  // may be null
    std::vector<Engine::Ref<AccidentAction>> _actions;

    bool _accidentStarted = false;
};

}
