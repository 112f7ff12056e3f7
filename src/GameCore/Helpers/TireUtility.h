#pragma once

#include "Engine/Core/Ref.h"

namespace Engine {
class Collider;
}

namespace Tolvane2::Tires {
class Tire;
}

namespace Tolvane2::Helpers::TireUtility {

/// The tire on the collider's object or on its parent, or null. Colliders further down, its sensors, are not the tire.
Engine::Ref<Tires::Tire> TryGetTireComponent(const Engine::Collider& collider);

}
