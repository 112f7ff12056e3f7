#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Level::Chunks {

class RoadChunk;

/// A checkpoint: a trigger across the road that celebrates the first live tire, with the ramp of the next leg. Riders
/// do not last long beyond it.
class ChunkSavePoint final : public Engine::Component {
public:
    static constexpr float CREATURE_LIFE_TIME_AFTER_PASSING = 8;  // seconds

    Engine::Event<ChunkSavePoint&> PlayerDetected;

    Engine::Ref<RoadChunk> AssociatedChunk() const { return _associatedChunk; }
    bool IsOnEnd() const { return _isOnEnd; }
    bool IsOnStart() const { return !_isOnEnd; }
    Engine::Ref<TireLaunchRamp> Ramp() const { return _ramp; }
    Engine::Ref<Engine::VirtualCamera> Camera() const { return _camera; }
    void SetChunk(Engine::Ref<RoadChunk> chunk, bool isOnEnd);

    void PlayVFX(const Tires::Tire& tire);
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Describe(Engine::Fields& field) override;

    std::vector<Engine::Ref<Engine::ParticleSystem>> _particlesToPlay;
    Engine::Ref<Audio::SoundData> _soundToPlay;
    Engine::Ref<TireLaunchRamp> _ramp;
    Engine::Ref<Engine::VirtualCamera> _camera;
    Engine::Ref<RoadChunk> _associatedChunk;
    bool _isOnEnd = false;
    bool _wasActivated = false;
};

}
