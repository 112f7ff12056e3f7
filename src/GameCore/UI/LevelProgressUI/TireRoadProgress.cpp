/*
 * Drives two gauges and a marker from the road progression. Changes of chunk and group are pushed
 * to both the side gauge and the full bar, while OnUpdate polls the side gauge and moves the
 * marker by the bar's total. Launch, checkpoint, finish and failed revive events show or hide the
 * panel.
 */
#include "GameCore/UI/LevelProgressUI/TireRoadProgress.h"

#include "Engine/Engine.h"
#include "Engine/UI/RectTransform.h"
#include "GameCore/Level/Road/RoadChunkGroup.h"
#include "GameCore/Level/Road/RoadProgression.h"
#include "GameCore/Level/RoadChunks/RoadChunk.h"
#include "GameCore/Level/TireLauncher.h"
#include "GameCore/Level/TireRevive.h"
#include "GameCore/Tire/Tire.h"

namespace Tolvane2::UI::LevelProgress {

using namespace Engine;
using namespace Level;

void TireRoadProgress::Construct(Ref<Chunks::ILevelDataProvider> levelDataProvider,
                                 Ref<Road::IRoadProgression> roadProgression, Ref<Road::IRoadCreator> roadCreator,
                                 Ref<ITireRevive> tireRevive, Ref<Tires::Tire> mainTire,
                                 Ref<TireLauncher> tireLauncher) {
    _roadProgression = roadProgression;
    _tireRevive = tireRevive;
    _tire = mainTire;
    _tireLauncher = tireLauncher;
    // The bar reads these in its Initialize, so Construct must run before this component's own
    // Initialize.
    _fullRoadProgress->Construct(roadCreator, mainTire, levelDataProvider);
}

void TireRoadProgress::Describe(Fields& field) {
    field("_sideChunkProgress", _sideChunkProgress);
    field("_fullRoadProgress", _fullRoadProgress);
    field("_tireMarker", _tireMarker);
    field("_displayer", _displayer);
    field("_canAutoShowOnLaunch", _canAutoShowOnLaunch);
}

void TireRoadProgress::Initialize() {
    _displayer->Initialize();
    _sideChunkProgress->Construct(_tire);
    _sideChunkProgress->Initialize();
    // Creates the segments, which must exist before FollowChunkGroup activates one of them.
    _fullRoadProgress->Initialize();
    // Loads the present state by hand, as the change events are only subscribed below. The
    // progression must already have a current group, because ActivateGroup dereferences it.
    FollowChunkGroup();
    FollowChunk();
    // Stays inactive until TryAutoShow; Show alone does not bring it back.
    _sideChunkProgress->GetSceneObject().SetActive(false);
    _isInitialized = true;

    _roadProgression->CurrentChunkChanged.Add(this, &TireRoadProgress::FollowChunk);
    _roadProgression->ChunkGroupChanged.Add(this, &TireRoadProgress::FollowChunkGroup);
    _tireLauncher->TireLaunched.Add(this, &TireRoadProgress::TryAutoShow);
    _tireLauncher->TireReachedCheckPoint.Add(this, &TireRoadProgress::Hide);
    _tireRevive->ReviveFailed.Add(this, &TireRoadProgress::Hide);
    _tire->Finished.Add(this, &TireRoadProgress::Hide);
}

void TireRoadProgress::TryAutoShow() {
    if (!_canAutoShowOnLaunch) return;
    _displayer->Show();
    _sideChunkProgress->GetSceneObject().SetActive(true);
}

void TireRoadProgress::OnUpdate() {
    // The marker's total and the side gauge are only meaningful once Initialize has supplied the
    // group and the piece.
    if (!_isInitialized) return;
    _sideChunkProgress->UpdateProgress();
    // The total is 1.02 past the last group; clamping stops the marker at the end of its parent. A
    // total of 0.625 on a parent 400 wide puts it at 250.
    const float total = Clamp01(_fullRoadProgress->GetCurrentNormalizedTotalProgress());
    _tireMarker->SetAnchoredPosition({total * _tireMarker->ParentRect()->Size().x, 0});
}

void TireRoadProgress::FollowChunk() {
    // The piece is set before the update so that the gauge is not computed from the previous one.
    _sideChunkProgress->SetChunk(_roadProgression->CurrentChunk());
    _sideChunkProgress->UpdateProgress();
    _fullRoadProgress->SetCurrentChunk(_roadProgression->CurrentChunk());
}

void TireRoadProgress::FollowChunkGroup() {
    _sideChunkProgress->SetChunkGroup(_roadProgression->CurrentChunkGroup());
    _sideChunkProgress->UpdateProgress();
    _fullRoadProgress->ActivateGroup(_roadProgression->CurrentChunkGroup());
}

}
