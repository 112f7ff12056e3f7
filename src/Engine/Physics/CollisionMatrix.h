#pragma once

#include <array>

#include "Engine/Scene/Layers.h"

namespace Engine {

/// Which layers collide with and trigger each other: all but those that are said not to. In assets: a list of
/// `{"layer": "Fragment", "ignores": ["Tire"]}`, each of which holds both ways.
class CollisionMatrix {
public:
    bool Allows(int layerA, int layerB) const {
        return layerA < 0 || layerA >= std::ssize(_ignored) ||
               !_ignored[static_cast<std::size_t>(layerA)].Contains(layerB);
    }
    friend void ReadValue(CollisionMatrix& matrix, const Json& json);

private:
    std::array<LayerMask, 32> _ignored{};
};

}
