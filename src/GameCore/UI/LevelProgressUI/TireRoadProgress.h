#pragma once

#include "GameCore/Forward.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"
#include "GameCore/UI/LevelProgressUI/FullRoadProgress.h"

namespace Tolvane2::UI::LevelProgress {

/// The progress panel of a run: the level's bar, and beside it a gauge of the way to the next checkpoint. It hides
/// when a leg ends and comes back with the next launch. The main canvas initialises it.
class TireRoadProgress final : public Engine::Component {
public:
    void Construct(Engine::Ref<Level::Chunks::ILevelDataProvider> levelDataProvider,
                   Engine::Ref<Level::Road::IRoadProgression> roadProgression,
                   Engine::Ref<Level::Road::IRoadCreator> roadCreator, Engine::Ref<Level::ITireRevive> tireRevive,
                   Engine::Ref<Tires::Tire> mainTire, Engine::Ref<Level::TireLauncher> tireLauncher);
    void Initialize();

    bool CanAutoShowOnLaunch() const { return _canAutoShowOnLaunch; }
    void SetCanAutoShowOnLaunch(bool canShow) { _canAutoShowOnLaunch = canShow; }
    void TryAutoShow();
    void Show() { _displayer->Show(); }
    void Hide() { _displayer->Hide(); }
    void HideImmediate() { _displayer->HideImmediate(); }

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;
    void FollowChunk();
    void FollowChunkGroup();

    Engine::Ref<ChunkProgressDisplay> _sideChunkProgress;
    Engine::Ref<FullRoadProgress> _fullRoadProgress;
    Engine::Ref<Engine::RectTransform> _tireMarker;  // rides along its parent, which is as long as the level's bar
    Engine::Ref<Displayer::BaseDisplayer> _displayer;
    bool _canAutoShowOnLaunch = true;

    Engine::Ref<Level::Road::IRoadProgression> _roadProgression;
    Engine::Ref<Level::ITireRevive> _tireRevive;
    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
    bool _isInitialized = false;
};

}
