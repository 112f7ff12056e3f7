#pragma once

#include "Engine/Core/Event.h"

namespace Tolvane2::Tires {

class Tire;

/// The player's best run within the current chunk group, 0 to 1.
class ITireDistanceProgressService {
public:
    /// The tire has died beyond the best mark.
    Engine::Event<Tire&> ReachedNewMaxPoint;
    Engine::Event<float> MaxNormalizedPointChanged;
    /// The tire is passing the best mark; at most once for each load of the scene.
    Engine::Event<> ReachedNewHighDistanceWhileAlive;

    virtual float MaxNormalizedReachedPoint() const = 0;
    virtual bool ReachedNewHighDistance() const = 0;

protected:
    ~ITireDistanceProgressService() = default;
};

}
