#pragma once

#include <vector>

#include "Engine/Core/World.h"

namespace Engine {

class DrawList;
class ParticleSystem;

/// Moves the particle systems that are awake, after the cameras, and draws them: meshes instanced, and sprites in one
/// batch with a second for the additive ones.
class Particles final : public System {
public:
    Particles();

    std::size_t AwakeCount() const { return _awake.size(); }

private:
    friend class ParticleSystem;

    struct SortedSystem {
        bool isAdditive;
        int order;
        float nearness;
        const ParticleSystem* system;
    };

    /// Makes room for a new system, so that waking it allocates nothing.
    void Expect();
    void Forget() { --_systemCount; }
    void Add(ParticleSystem& system) { _awake.push_back(&system); }
    void Remove(ParticleSystem& system) { std::erase(_awake, &system); }

    void OnEffects() override;
    void Draw(DrawList& list);

    std::size_t _systemCount = 0;
    std::vector<ParticleSystem*> _awake;
    std::vector<SortedSystem> _sorted;
};

}
