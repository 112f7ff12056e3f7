#pragma once

#include "OrbennaExternals/CrossPromo/CrossPromoManager.h"

namespace Kestrune::OrbennaExternals::CrossPromo {

/// Offers the maker's other games in a pop-up, one at a time, and pays coins for one that is then installed. It shows
/// its window by itself.
class CrossPromo {
public:
    /// A start-up hook.
    static void Initialize() { CrossPromoManager::Init(); }
    static void Show(bool showImmediately = false) { CrossPromoManager::Show(showImmediately); }
};

}
