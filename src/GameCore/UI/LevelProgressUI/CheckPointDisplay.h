#pragma once

#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI::LevelProgress {

class ChunkProgressDisplay;

/// The mark at the end of a segment. It lights up when the segment is full, and stays lit.
class CheckPointDisplay final : public Engine::Component {
public:
    /// Only the first call counts. Without `playTweens` the mark is simply shown finished.
    void PlayAnimation(bool playTweens);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;

    Engine::Ref<ChunkProgressDisplay> _progressDisplay;
    std::vector<Engine::Ref<Engine::TweenAnimation>> _animations;
    std::vector<Engine::Ref<Engine::SceneObject>> _toActivate;
    Engine::Ref<Engine::Image> _icon;
    Engine::Color _finishedColor = Engine::WHITE;
    bool _animationPlayed = false;
};

}
