#pragma once

#include <optional>

#include "GameModules/Gameplay/GameResourcesService/GameResourcesService.h"

namespace Engine {
class Text;
class TweenAnimation;
}

namespace Kestrune::UI {

/// Shows how much of one currency the player has, and follows every change: at once, or by counting to it in scaled
/// time.
class CoinsUI final : public Engine::Component {
public:
    void Construct(Engine::Ref<Modules::GameResources::IGameResourcesService> gameResourcesService,
                   Engine::Ref<Engine::SignalBus> signalBus);

private:
    struct Count {
        int from = 0;
        int to = 0;
        float passedTime = 0;  // negative during the delay
    };

    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnResourceChanged(const Modules::GameResources::ResourceChangeSignal& signal);
    void OnAllResourcesChanged(const Modules::GameResources::AllResourcesChangeSignal& signal);
    void ChangeAmount(int amount);
    void ShowAmount(int amount);

    Engine::Ref<Engine::Text> _coinsText;
    Modules::GameResources::ResourceType _resourceType{};
    bool _useKiloFormat = true;
    bool _animatedCounter = false;
    float _delayBeforeAnimate = 0;
    float _secondsToAnimate = 2;
    Engine::Ref<Engine::TweenAnimation> _changeAnimation;  // optional

    Engine::Ref<Modules::GameResources::IGameResourcesService> _gameResourcesService;
    Engine::Ref<Engine::SignalBus> _signalBus;
    int _currentAmount = 0;  // as shown
    std::optional<Count> _count;
};

}
