#pragma once

#include <vector>

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

/// Draws the sprites of the particle systems on its object and below it as part of a canvas, in the canvas's units and
/// tinted by its colour. Its own object must have a system, which may be an empty one.
class UIParticles final : public Graphic {
public:
    void Play() { Root().Play(); }
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting) { Root().Stop(behavior); }
    void Clear() { Root().Clear(); }
    bool IsAlive() const { return Root().IsAlive(); }

    void Paint(Painter& painter) override;

private:
    void OnCreate() override;
    ParticleSystem& Root() const { return *GetComponent<ParticleSystem>(); }

    std::vector<Ref<ParticleSystem>> _systems;
};

}
