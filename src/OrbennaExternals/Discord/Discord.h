#pragma once

#include "OrbennaExternals/Discord/DiscordManager.h"

namespace Kestrune::OrbennaExternals::Discord {

/// Invites the player to the game's community for a reward, once. The game chooses the moments.
class Discord {
public:
    /// A start-up hook.
    static void Initialize() { DiscordManager::Init(); }
    static void Show(bool showImmediately = false) { DiscordManager::Show(showImmediately); }
};

}
