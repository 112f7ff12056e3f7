#pragma once

#include "Engine/Data/Fields.h"

namespace Tolvane2::CameraStuff {

/// One jolt of the camera.
struct ShakeData {
    float Power = 0;
    float Time = 0;  // seconds

    void Describe(Engine::Fields& field) {
        field("Power", Power);
        field("Time", Time);
    }
};

}
