#pragma once

#include "Engine/Scene/Component.h"

namespace Tolvane2::Utilities {

/// Marks, for authors, an object whose pick-ups are laid out as spawn points. It does nothing in play.
class ChangePickUpsToSpawnPoints final : public Engine::Component {};

}
