#pragma once

#include <vector>

#include "GameCore/Forward.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"

namespace Tolvane2::UI {

/// Warns while the tire rolls so slowly that its death timer runs.
class LowSpeedVisual final : public Engine::Component {
public:
    void Construct(Engine::Ref<Tires::Tire> tire) { _mainTire = tire; }
    void Show();
    void Hide();

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;
    void PlayAnimations();
    void PauseAnimations();

    Engine::Ref<Displayer::BaseDisplayer> _displayer;
    std::vector<Engine::Ref<Engine::TweenAnimation>> _animations;  // they run while it can be seen

    Engine::Ref<Tires::Tire> _mainTire;
    bool _isShown = false;
};

}
