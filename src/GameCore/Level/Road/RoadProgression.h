#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"

namespace Tolvane2::Level::Road {

class RoadCreator;

class IRoadProgression {
public:
    Engine::Event<Chunks::RoadChunk&> CurrentChunkChanged;
    /// The previous group, which is null the first time, and the current one. Follows `CurrentChunkChanged`.
    Engine::Event<Engine::Ref<RoadChunkGroup>, Engine::Ref<RoadChunkGroup>> ChunkGroupChanged;

    /// The piece that the tire entered last.
    virtual Engine::Ref<Chunks::RoadChunk> CurrentChunk() const = 0;
    virtual Engine::Ref<RoadChunkGroup> CurrentChunkGroup() const = 0;

protected:
    ~IRoadProgression() = default;
};

/// Follows the tire from piece to piece: the current piece and the next have pick-ups, and those behind are unloaded.
class RoadProgression final : public Engine::Component, public IRoadProgression {
public:
    void Construct(Engine::Ref<RoadCreator> roadCreator) { _roadCreator = roadCreator; }
    /// Once, after the road has been created.
    void Initialize();

    Engine::Ref<Chunks::RoadChunk> CurrentChunk() const override { return _currentChunk; }
    Engine::Ref<RoadChunkGroup> CurrentChunkGroup() const override { return _currentChunkGroup; }

private:
    void Subscribe(Chunks::ChunkEnterPoint& enterPoint);
    void SetNewCurrentChunk(Engine::Ref<Chunks::RoadChunk> chunk);

    Engine::Ref<RoadCreator> _roadCreator;
    Engine::Ref<Chunks::RoadChunk> _currentChunk;
    Engine::Ref<RoadChunkGroup> _currentChunkGroup;
};

/// Marks, for authoring tools, an object that belongs on the road's surface.
class RoadSnapper final : public Engine::Component {};

}
