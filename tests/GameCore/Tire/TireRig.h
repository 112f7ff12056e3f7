#pragma once

#include "GameCore/Camera/CameraController.h"
#include "GameCore/Tire/Tire.h"
#include "Support/WorldTest.h"

namespace Testing {

/// The game's tire and cameras on a wide, level plain, with the tire frozen at the origin and facing along Z.
class TireRig : public WorldTest {
protected:
    TireRig() { Build(); }

    void Build();
    void Launch();
    /// Launches and rolls until the tire is at full speed.
    void Cruise();
    void Hold(Engine::Vector2 input, bool isDrifting, double seconds);
    /// Degrees to the right of Z in which the tire moves.
    float Course() const;
    float Speed() const { return _tire->Movement()->VelocityMagnitude(); }

    Engine::Ref<Tolvane2::Tires::Tire> _tire;
    Engine::Ref<Tolvane2::CameraStuff::CameraController> _cameras;
};

}
