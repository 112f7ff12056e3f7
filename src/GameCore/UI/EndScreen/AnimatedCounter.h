#pragma once

#include <string>
#include <vector>

#include "Engine/Math/Curve.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::UI::End {

/// A number that counts up in scaled time, with a bump at each round figure and at the end.
class AnimatedCounter final : public Engine::Component {
public:
    int CurrentValue() const { return _currentValue; }
    int StartValue() const { return _startValue; }
    int TargetValue() const { return _targetValue; }

    /// Replaces a count that is under way.
    void AnimateTo(int startValue, int targetValue, bool skipDelay);
    /// The bump.
    void PlayAnimation();

private:
    static constexpr int BUMP_WINDOW = 10;  // a fast count skips the round figure itself

    void Describe(Engine::Fields& field) override;
    Engine::Routine Count(bool skipDelay);
    void WriteLabel(bool inKiloFormat);

    Engine::Ref<Engine::Text> _targetLabel;
    bool _useKiloFormat = false;
    std::string _prefix = "+";
    float _startDelay = 0;     // seconds
    float _timeToAnimate = 5;  // seconds
    std::string _postfix;
    Engine::Curve _animationCurve = Engine::Curve::EaseInOut();
    int _scaleAnimationEveryN = 100;
    int _finalAnimationsPlayCount = 3;
    std::vector<Engine::Ref<Engine::TweenAnimation>> _animations;
    Engine::Ref<Engine::UIParticles> _particles;  // optional

    Engine::RoutineHandle _counting;
    int _currentValue = 0;
    int _startValue = 0;
    int _targetValue = 0;
};

}
