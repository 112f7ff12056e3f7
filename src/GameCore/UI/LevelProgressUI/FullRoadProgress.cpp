/*
 * Builds a level bar out of one segment per chunk group and keeps its fills in step with the tire.
 * Initialize reads the level data and the road handed over by Construct, so it comes after it and
 * before the first ActivateGroup. ActivateGroup then picks the current segment, SetCurrentChunk
 * gives that segment its road piece, and OnUpdate refreshes it. The list is kept in group order,
 * the reverse of the child order, and group indices are used directly as positions in it.
 */
#include "GameCore/UI/LevelProgressUI/FullRoadProgress.h"

#include "Engine/Engine.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/Road/RoadCreator.h"
#include "GameCore/Level/RoadChunks/LevelChunksData.h"
#include "GameCore/Level/RoadChunks/LevelDataProvider.h"
#include "GameModules/Helpers/CoroutineTemplates/CoroutineTemplate.h"

namespace Tolvane2::UI::LevelProgress {

using namespace Engine;
using namespace Level::Chunks;
using namespace Level::Road;

void FullRoadProgress::Construct(Ref<IRoadCreator> roadCreator, Ref<Tires::Tire> tire,
                                 Ref<ILevelDataProvider> levelDataProvider) {
    _roadCreator = roadCreator;
    _tire = tire;
    _levelDataProvider = levelDataProvider;
}

void FullRoadProgress::Describe(Fields& field) {
    field("_displaysParent", _displaysParent);
    field("_chunkProgressDisplayPrefab", _chunkProgressDisplayPrefab);
    field("_chunkFinishProgressDisplayPrefab", _chunkFinishProgressDisplayPrefab);
    field("_completedGroupsFormat", _completedGroupsFormat);
    field("_levelsFormat", _levelsFormat);
    field("_completedGroupsLabel", _completedGroupsLabel);
    field("_levelLabel", _levelLabel);
    field("_updateCurrentDisplayInUpdate", _updateCurrentDisplayInUpdate);
}

void FullRoadProgress::Initialize() {
    // The flag is set before the work starts, so a repeated call cannot add a second row of
    // segments.
    if (std::exchange(_isInitialized, true)) return;
    // The index counts from 0 and the label from 1: index 0 reads "LVL 1" with the default format.
    _levelLabel->Format(fmt::runtime(_levelsFormat), SaturatingAdd(_levelDataProvider->LevelIndex(), 1));
    CreateProgressDisplays();
    InitializeDisplays();
    // Not the component's own routine: the bar may be hidden in the meantime.
    Engine::StartRoutine(*this, Kestrune::CoroutineTemplate::DoAfterNextFrame([this] { UpdateLayout(); }));
}

void FullRoadProgress::CreateProgressDisplays() {
    const int count = _levelDataProvider->CurrentLevelData()->GroupsCount();
    for (int i = 0; i < count; ++i) {
        // The finish mark has to be the first child. With 3 groups the children stand for groups
        // 2, 1, 0, and the reversal below turns the list into 0, 1, 2.
        const Ref<ChunkProgressDisplay> prefab =
            i == 0 ? _chunkFinishProgressDisplayPrefab : _chunkProgressDisplayPrefab;
        _allProgressDisplays.push_back(Instantiate(prefab, _displaysParent->GetTransform()));
    }
    // InitializeDisplays measures the segments next, so they must be laid out by now.
    _displaysParent->Rebuild();
    std::ranges::reverse(_allProgressDisplays);
}

void FullRoadProgress::InitializeDisplays() {
    // Measured before the loop, because Initialize empties the fill whose height is read here.
    const Vector2 size = FullSegmentSize();
    for (int i = 0; i < GroupsCount(); ++i) {
        ChunkProgressDisplay& segment = Segment(i);
        segment.Construct(_tire);
        segment.Initialize();
        // Must follow Initialize, which stores the fill's own size as the maximum and would
        // overwrite this one.
        segment.SetMaxProgressSize(size);
        segment.SetChunkGroup(_roadCreator->AllChunkGroups().at(i));
    }
}

void FullRoadProgress::UpdateLayout() {
    _displaysParent->Rebuild();
    const Vector2 size = FullSegmentSize();
    for (const Ref<ChunkProgressDisplay>& segment : _allProgressDisplays) {
        segment->SetMaxProgressSize(size);
        // Setting the maximum only stores it; applying the same amount again resizes the fill.
        segment->SetProgress(segment->CurrentProgressAmount());
    }
}

void FullRoadProgress::ActivateGroup(Ref<RoadChunkGroup> chunkGroup) {
    _currentChunkGroup = chunkGroup;
    // The index doubles as the number of completed groups: index 2 of 5 shows "2/5" and fills
    // segments 0 and 1. An index equal to the count is valid and leaves no current segment.
    const int index = chunkGroup->GroupIndex();
    _completedGroupsLabel->Format(fmt::runtime(_completedGroupsFormat), index, GroupsCount());
    for (int i = 0; i < std::min(index, GroupsCount()); ++i) Segment(i).SetProgress(1);
    _currentDisplay = index < GroupsCount() ? &Segment(index) : nullptr;
    // Passes the last known piece to the new segment, so the group and the piece may change in
    // either order.
    SetCurrentChunk(_currentChunk);
}

void FullRoadProgress::SetCurrentChunk(Ref<RoadChunk> chunk) {
    _currentChunk = chunk;
    if (!_currentDisplay) return;
    _currentDisplay->SetChunk(chunk);
    _currentDisplay->UpdateProgress();
}

void FullRoadProgress::OnUpdate() {
    if (_updateCurrentDisplayInUpdate && _currentDisplay) _currentDisplay->UpdateProgress();
}

float FullRoadProgress::GetCurrentNormalizedTotalProgress() const {
    if (!_currentChunkGroup) return 0;
    const int index = _currentChunkGroup->GroupIndex();
    // Also protects the last line, since past the last group _currentDisplay is null.
    if (index >= GroupsCount()) return FINISHED_PROGRESS;
    const float share = NormalizedProgressPerGroup();
    // With 4 groups, index 2 and a half-filled segment: 0.25 * 2 + 0.25 * 0.5 = 0.625.
    return share * static_cast<float>(index) + share * _currentDisplay->CurrentProgressAmount();
}

// With 4 groups, 0.6 gives current 2 and partial 0.4, so the fills are 1, 1, 0.4, 0.
// FINISHED_PROGRESS is held at the last segment and overfills it to 1.08. While
// _updateCurrentDisplayInUpdate is on, the next update overwrites the current segment from the
// tire.
void FullRoadProgress::SetTotalNormalizedProgress(float totalNormalizedProgress) {
    const float share = NormalizedProgressPerGroup();
    const int current = Clamp(FloorToInt(totalNormalizedProgress / share), 0, GroupsCount() - 1);
    const float partial = (totalNormalizedProgress - share * static_cast<float>(current)) / share;
    for (int i = 0; i < GroupsCount(); ++i) Segment(i).SetProgress(i < current ? 1 : i == current ? partial : 0);
}

Vector2 FullRoadProgress::FullSegmentSize() const {
    if (_allProgressDisplays.empty()) return {0, 0};
    // The length comes from the segment itself, as its fill may be empty; only the height comes
    // from the fill.
    return {RectTransform::Of(Segment(0)).Size().x, Segment(0).Progress()->Size().y};
}

ChunkProgressDisplay& FullRoadProgress::Segment(int groupIndex) const {
    // A negative index becomes a huge one in the cast, so at() throws for it as well.
    return *_allProgressDisplays.at(static_cast<std::size_t>(groupIndex));
}

}
