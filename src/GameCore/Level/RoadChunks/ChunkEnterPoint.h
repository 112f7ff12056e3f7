#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Tolvane2::Level::Chunks {

class RoadChunk;

/// The trigger across the start of a piece. It reports the tire once, when that comes through alive or is revived
/// after coming through dead, and hands riders over to its piece.
class ChunkEnterPoint final : public Engine::Component {
public:
    Engine::Event<ChunkEnterPoint&> PlayerEntered;

    Engine::Ref<RoadChunk> GetRoadChunk() const { return _roadChunk; }
    void SetAssociatedChunk(Engine::Ref<RoadChunk> chunk) { _roadChunk = chunk; }

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Enter();

    Engine::Ref<RoadChunk> _roadChunk;
    bool _enterInvoked = false;
};

}
