#pragma once

namespace Kestrune::Modules::GameResources {

/// The currencies. Save files hold these numbers.
enum class ResourceType { Coins = 0, Gems = 1, Shields = 2 };

}
