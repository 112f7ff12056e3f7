#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level::RoadAccidents {

/// Reports the tire, alive or not, the first few times that it enters this object's trigger.
class TireTrigger final : public Engine::Component {
public:
    Engine::Event<Tires::Tire&> DetectedTire;

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Describe(Engine::Fields& field) override;

    int _maxActivationsCount = 1;
    int _detectionsCount = 0;
};

}
