#pragma once

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI::LevelProgress {

/// One segment of a bar, filled by the tire's way through one chunk group. Its owner updates it.
class ChunkProgressDisplay final : public Engine::Component {
public:
    Engine::Event<ChunkProgressDisplay&, float> ProgressChanged;

    void Construct(Engine::Ref<Tires::Tire> tire) { _tire = tire; }
    /// Takes the fill's present size for the full one, and empties it.
    void Initialize();

    Engine::Ref<Engine::RectTransform> Progress() const { return _progress; }
    Engine::Ref<Engine::RectTransform> CheckPointParent() const { return _checkPointParent; }
    float CurrentProgressAmount() const { return _currentProgressAmount; }
    Engine::Vector2 MaxProgressSize() const { return _maxProgressSize; }
    void SetMaxProgressSize(Engine::Vector2 size) { _maxProgressSize = size; }

    /// More than 1 overfills.
    void SetProgress(float progress);
    void SetChunkGroup(Engine::Ref<Level::Road::RoadChunkGroup> chunkGroup) { _currentChunkGroup = chunkGroup; }
    void SetChunk(Engine::Ref<Level::Chunks::RoadChunk> roadChunk) { _currentRoadChunk = roadChunk; }
    /// From the tire's position; 0 without a group or a piece.
    void UpdateProgress();

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Engine::RectTransform> _progress;
    Engine::Vector2 _moveProgressAxis{0, 1};  // the fill grows along the axes that are not 0
    Engine::Ref<Engine::RectTransform> _checkPointParent;

    Engine::Vector2 _maxProgressSize{0};
    float _currentProgressAmount = 0;
    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<Level::Road::RoadChunkGroup> _currentChunkGroup;
    Engine::Ref<Level::Chunks::RoadChunk> _currentRoadChunk;
};

}
