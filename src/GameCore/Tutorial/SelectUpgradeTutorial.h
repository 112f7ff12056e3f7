#pragma once

#include <vector>

#include "Engine/Scene/Transform.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tutorial {

/// While the player idles at the ramp, a hand points at each affordable card and at the launch button in turn. Times
/// are scaled seconds.
class SelectUpgradeTutorial final : public Engine::Component {
public:
    void Construct(Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                   Engine::Ref<UI::MainCanvas> mainCanvas, Engine::Ref<Tires::Tire> tire,
                   Engine::Ref<Level::TireLauncher> tireLauncher);

    float DelayBeforeStart() const;
    bool CanStartTutorial() const;
    bool HasActiveButtons() const { return !FindTargets().empty(); }

private:
    using Targets = std::vector<Engine::Ref<Engine::Transform>>;

    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    Targets FindTargets() const;
    void StartDelayedTutorial();
    Engine::Routine WaitAndPoint();
    void StopSelection();

    Engine::Vector3 _handScale{4};
    Engine::Ref<UI::Tutorial::TutorialHandUI> _hand;
    float _delayBeforeShowHand = 0.5f;
    float _delayBetweenChangedHandPosition = 3;
    float _delayBeforeStartTutorial = 5;
    float _fastDelayBeforeStartTutorial = 1;  // between the first death and the second

    Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<UI::MainCanvas> _mainCanvas;
    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
    bool _inVariantSlection = false;  // the hand is going round
};

}
