#pragma once

#include "Engine/Core/World.h"

namespace Engine {

/// Something of the platform's, such as a network's ad, covers the game: scaled time stands still and nothing is heard.
/// The time scale and the volume themselves are left alone, so whoever saves and restores those meanwhile is not
/// misled.
class Interruption final : public Object {
public:
    static bool IsActive() {
        const Interruption* interruption = World::Find<Interruption>();
        return interruption && interruption->_isActive;
    }
    static void SetActive(bool isActive) { World::Get<Interruption>()._isActive = isActive; }

private:
    bool _isActive = false;
};

}
