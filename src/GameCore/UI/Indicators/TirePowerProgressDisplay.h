#pragma once

#include <vector>

#include "GameCore/Forward.h"
#include "GameCore/Helpers/RangeFloat.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"

namespace Tolvane2::Tires {
class Tire;
}

namespace Tolvane2::UI {

class MainCanvas;

/// An extra layer of the life bar: empty and full at these seconds of life left.
class NextProgressDisplay {
public:
    NextProgressDisplay(Engine::Ref<Engine::Image> image, float minLifeTime, float maxLifeTime)
        : _image(image), _minLifeTime(minLifeTime), _maxLifeTime(maxLifeTime) {}

    void UpdateFill(float totalLifeTimeLeft) const;

private:
    Engine::Ref<Engine::Image> _image;
    float _minLifeTime;
    float _maxLifeTime;
};

/// The life bar that follows the tire. The bar itself is the life that the tire starts with; what upgrades add lies on
/// top of it in layers of other colours, each worth more seconds than the one below, and drains first.
class TirePowerProgressDisplay final : public Engine::Component {
public:
    static constexpr std::size_t MAX_NEXT_DISPLAYS = 128;

    void Construct(Engine::Ref<Tires::Tire> tire, Engine::Ref<Tires::Properties::ITireLifeService> lifeService,
                   Engine::Ref<MainCanvas> mainCanvas, Engine::Ref<Level::TireLauncher> tireLauncher);
    /// Adds the layers that the total life still lacks; those that exist keep their ranges.
    void CreateNextDisplays();
    void UpdateVisible();

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnLateUpdate() override;
    void CreateNextDisplay(std::size_t index, float minLifeTime, float maxLifeTime);
    void PlayHitAnimations();
    void FollowTire();

    Engine::Ref<Engine::RectTransform> _mainDisplayTransform;
    Engine::Ref<Displayer::BaseDisplayer> _displayer;
    Engine::Vector2 _offsetFromTire{0, -200};  // canvas units
    float _smoothTime = 0.1f;
    Helpers::RangeFloat _xPositionBounds{-400, 400};
    Engine::Ref<Engine::Image> _mainProgress;
    Engine::Ref<Engine::Transform> _additionalProgressParent;
    Engine::Ref<Engine::Image> _additionalProgressPrefab;
    float _nextProgressTimeMultiplier = 1.5f;
    std::vector<Engine::Color> _nextProgressColors;
    std::vector<Engine::Ref<Engine::TweenAnimation>> _hitAnimations;

    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<Tires::Properties::ITireLifeService> _lifeService;
    Engine::Ref<MainCanvas> _mainCanvas;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
    Engine::Vector2 _velocity{0};
    std::vector<NextProgressDisplay> _nextProgressDisplays;
};

}
