#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Tolvane2::PickUps {

class PickUp;

/// The tire's reach: collects the pick-ups that enter its trigger.
class PickUpDetector final : public Engine::Component {
public:
    /// The pick-up is already back in its pool.
    Engine::Event<PickUp&> PickUpDetected;

    void OnTriggerEnter(Engine::Collider& other) override;
};

}
