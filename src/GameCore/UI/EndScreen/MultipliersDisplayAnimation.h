#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI::End {

/// One cell of the multiplier row. It swells while the arrow is on it; times are scaled seconds.
class MultiplierDisplay final : public Engine::Component {
public:
    int MultiplierValue() const { return _multiplierValue; }
    float Width() const;

    void AnimateToFull();
    void AnimateToSmall();
    /// 0 is at rest, 1 fully swollen.
    void UpdateVisual(float t);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void OnUpdate() override;

    int _multiplierValue = 2;
    std::string _multiplierPrefix = "x";
    float _growAnimationTime = 0.2f;
    float _shrinkAnimationTime = 0.4f;
    float _maxFillScale = 1.2f;
    float _maxTextScale = 1.5f;
    Engine::Ref<Engine::RectTransform> _mainRect;
    Engine::Ref<Engine::RectTransform> _fillZoneIcon;
    Engine::Ref<Engine::RectTransform> _textToScale;
    Engine::Ref<Engine::Text> _multiplierLabel;

    float _t = 0;
    float _multiplier = 0;  // +1 growing, -1 shrinking
    float _animationTime = 1;
};

/// The arrow that sweeps back and forth over the cells while this component is enabled. Its two end positions must span
/// the row, for the cell is chosen by the widths and not by where the arrow is drawn.
class MultipliersDisplayAnimation final : public Engine::Component {
public:
    Engine::Event<MultiplierDisplay&> CurrentDisplayChanged;

    /// Throws `std::logic_error` for a row without cells.
    MultiplierDisplay& GetCurrentDisplay() const;

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    float _animationTime = 1;  // seconds from one end to the other
    Engine::Vector2 _minPosition{};
    Engine::Vector2 _maxPosition{};
    Engine::Ref<Engine::RectTransform> _displaysParent;
    Engine::Ref<Engine::RectTransform> _arrow;
    std::vector<Engine::Ref<MultiplierDisplay>> _allDispays;  // from left to right
    Engine::Ref<Engine::AudioSource> _tickSound;              // optional; for each cell that is entered

    Engine::Ref<MultiplierDisplay> _currentDisplay;
    float _passedTime = 0;
    float _t = 0;
};

/// What the run's coins come to under the multiplier that the arrow is on.
class AdditionalResultStarsDisplay final : public Engine::Component {
public:
    void SetResultStars(int resultStarsAmount);
    void SetMultiplier(int multiplier, bool forceUpdate);

private:
    void Describe(Engine::Fields& field) override;

    bool _useKiloFormat = false;
    std::string _prefix = "+";
    Engine::Ref<Engine::Text> _additionalStars;
    Engine::Ref<Engine::TweenAnimation> _animation;

    int _currentMultiplier = 0;
    int _resultStarsAmount = 0;
};

}
