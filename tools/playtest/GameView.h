#pragma once

#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {
class Button;
}
namespace Tolvane2::Level {
class ITireRevive;
class TireLauncher;
}
namespace Tolvane2::Level::Road {
class IRoadCreator;
class IRoadProgression;
}
namespace Tolvane2::Tires {
class Tire;
}

namespace Tolvane2::Playtest {

/// The game scene as the players and the report read it. Everything is null while another scene is loaded.
struct GameView {
    Engine::Ref<Tires::Tire> tire;
    Engine::Ref<Level::TireLauncher> launcher;
    Engine::Ref<Level::ITireRevive> revive;
    Engine::Ref<Level::Road::IRoadCreator> road;
    Engine::Ref<Level::Road::IRoadProgression> progression;

    static GameView OfLoadedScene();

    /// The tire is on its way, and the player's to steer.
    bool IsRolling() const;
    static int Coins();
    /// The buttons that a press in their middle would work.
    static std::vector<Engine::Ref<Engine::Button>> ReachableButtons();
};

}
