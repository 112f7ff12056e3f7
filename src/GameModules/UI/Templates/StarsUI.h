#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class RectTransform;
}

namespace NewUI {

/// Stars that fly into their places one after another.
class UIStarsAnimation {
public:
    struct StarsData {
        Engine::Ref<Engine::RectTransform> _target;
        Engine::Vector3 _startLocalPosition{0};
        Engine::Vector3 _startLocalScale{0};
        Engine::Vector3 _endLocalPosition{0};
        Engine::Vector3 _endLocalScale{1};

        void Describe(Engine::Fields& field);
    };

    int StartsCount() const { return static_cast<int>(_animationsData.size()); }
    /// Hides all stars, then brings in the first `starsCount`.
    Engine::Sequence StartAnimation(const Engine::Object& owner, int starsCount);
    void Describe(Engine::Fields& field);

private:
    float _duration = 0.5f;  // scaled seconds a star
    Engine::Curve _moveCurve = Engine::Curve::Linear();
    Engine::Curve _scaleCurve = Engine::Curve::Linear();
    std::vector<StarsData> _animationsData;
    Engine::Sequence _currentAnimation;
};

/// Rays that swell again and again, the more the more stars there are.
class UIWinRaysAnimation {
public:
    void StartAnimation(int starsCount);
    void Stop() { currentAnimation.Kill(); }
    void Describe(Engine::Fields& field);

private:
    Engine::Ref<Engine::Transform> _target;
    float _animationDuration = 3;
    float _scaleMultiplyPerStar = 1.15f;
    Engine::Curve _scaleCurve = Engine::Curve::Linear();
    Engine::Tween currentAnimation;
};

/// A star rating. As a preview, the keys A, S, D, F, G and H play it with 3, 2, 1, 5, 0 and -1 stars.
class StarsUI final : public Engine::Component {
public:
    /// The sequence ends with the last star; the rays go on from there.
    Engine::Sequence StartAnimation(int starsCount);

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    UIStarsAnimation _starsAnimation;
    UIWinRaysAnimation _raysAnimation;
    Engine::Sequence currentAnimation;
};

}
