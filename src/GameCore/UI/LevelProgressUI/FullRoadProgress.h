#pragma once

#include <span>
#include <string>
#include <vector>

#include "GameCore/Forward.h"
#include "GameCore/UI/LevelProgressUI/ChunkProgressDisplay.h"

namespace Tolvane2::UI::LevelProgress {

/// The bar of the whole level: one segment of equal length for each chunk group. Its owner constructs it and tells it
/// where the tire is; the current segment then follows the tire by itself.
class FullRoadProgress final : public Engine::Component {
public:
    /// The total past the last group: a little over 1, so that animating to it is sure to light the last mark.
    static constexpr float FINISHED_PROGRESS = 1.02f;

    void Construct(Engine::Ref<Level::Road::IRoadCreator> roadCreator, Engine::Ref<Tires::Tire> tire,
                   Engine::Ref<Level::Chunks::ILevelDataProvider> levelDataProvider);
    /// Makes the segments; later calls do nothing.
    void Initialize();

    /// By group index.
    std::span<const Engine::Ref<ChunkProgressDisplay>> AllProgressDisplaysAsSpan() const {
        return _allProgressDisplays;
    }
    bool UpdateCurrentDisplayInUpdate() const { return _updateCurrentDisplayInUpdate; }
    void SetUpdateCurrentDisplayInUpdate(bool follows) { _updateCurrentDisplayInUpdate = follows; }
    float NormalizedProgressPerGroup() const { return 1.0f / static_cast<float>(std::max(GroupsCount(), 1)); }

    void ActivateGroup(Engine::Ref<Level::Road::RoadChunkGroup> chunkGroup);
    void SetCurrentChunk(Engine::Ref<Level::Chunks::RoadChunk> chunk);
    float GetCurrentNormalizedTotalProgress() const;
    void SetTotalNormalizedProgress(float totalNormalizedProgress);
    /// Fits the fills to the segments' present lengths.
    void UpdateLayout();

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;
    void CreateProgressDisplays();
    void InitializeDisplays();
    Engine::Vector2 FullSegmentSize() const;
    int GroupsCount() const { return static_cast<int>(_allProgressDisplays.size()); }
    ChunkProgressDisplay& Segment(int groupIndex) const;

    // The finish segment is its first child, so that each mark is drawn over the next segment: author it reversed.
    Engine::Ref<Engine::LayoutGroup> _displaysParent;
    Engine::Ref<ChunkProgressDisplay> _chunkProgressDisplayPrefab;
    Engine::Ref<ChunkProgressDisplay> _chunkFinishProgressDisplayPrefab;
    std::string _completedGroupsFormat = "{0}/{1}";
    std::string _levelsFormat = "LVL {0}";
    Engine::Ref<Engine::Text> _completedGroupsLabel;
    Engine::Ref<Engine::Text> _levelLabel;
    bool _updateCurrentDisplayInUpdate = true;

    Engine::Ref<Level::Road::IRoadCreator> _roadCreator;
    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<Level::Chunks::ILevelDataProvider> _levelDataProvider;
    std::vector<Engine::Ref<ChunkProgressDisplay>> _allProgressDisplays;
    Engine::Ref<ChunkProgressDisplay> _currentDisplay;
    Engine::Ref<Level::Chunks::RoadChunk> _currentChunk;
    Engine::Ref<Level::Road::RoadChunkGroup> _currentChunkGroup;
    bool _isInitialized = false;
};

}
