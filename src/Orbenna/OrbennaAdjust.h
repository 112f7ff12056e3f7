#pragma once

#include "Engine/Scene/Component.h"

namespace OrbennaSpace {

/// Starts the attribution service once the SDK is up, asks it once where this install came from, and hands a new
/// answer to the manager and to the campaign rules of the ad times. Sits on an object that outlives scenes.
class OrbennaAdjust final : public Engine::Component {
public:
    static void Init();

private:
    Engine::Routine InitRoutine();
};

}
