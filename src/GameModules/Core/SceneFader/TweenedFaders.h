#pragma once

#include "Engine/Tween/Tween.h"
#include "GameModules/Core/SceneFader/SceneFaderController.h"

namespace Engine {
class Image;
class Text;
class TweenAnimation;
}

// The cover animations that are made of tweens alone. Times are scaled seconds.
namespace Kestrune::SceneFader {

/// A cover that fades, with a "Loading..." label whose dots count up while it fades in.
class LoadingTextFader : public BaseSceneFaderAnimation {
protected:
    void Describe(Engine::Fields& field) override;
    void RefreshLoadingText();

    float fadeTime = 0.5f;
    Engine::Ease fadeEase = Engine::Ease::OutQuad;
    Engine::Ref<Engine::Text> loadingText;

private:
    std::string loadingTextStr = "Loading";
    float dotsSpeed = 1;  // dots a second
};

/// Fades one group, with a spinning circle and any authored tweens on its parts.
class FaderBlackScreenAnimation final : public LoadingTextFader {
public:
    void Show(Engine::Action callback) override;
    void Hide(Engine::Action callback) override;
    void ShowImmediately() override;
    void HideImmediately() override;

private:
    void Describe(Engine::Fields& field) override;
    void SetAnimationsPlaying(bool arePlaying);

    Engine::Ref<Engine::CanvasGroup> content;
    Engine::Ref<Engine::Image> circle;
    std::vector<Engine::Ref<Engine::TweenAnimation>> _animations;
    float circleRotateTime = 5;  // for one turn
    Engine::Tween rotateCircleTween;
};

/// Fades a wide picture that slowly scrolls to the left.
class FaderScrollingAnimation final : public LoadingTextFader {
public:
    void Show(Engine::Action callback) override;
    void Hide(Engine::Action callback) override;
    void ShowImmediately() override;
    void HideImmediately() override { SetAtOnce(0); }

private:
    void Describe(Engine::Fields& field) override;
    void SetAtOnce(float alpha);

    Engine::Ref<Engine::Image> fadeImage;
    Engine::Ref<Engine::Image> loadingCircle;
    Engine::Ref<Engine::CanvasGroup> loadingTextCanvas;
};

/// Discs that grow over the screen together, each at its own pace.
class FaderCircleAnimation final : public BaseSceneFaderAnimation {
public:
    struct AnimationData {
        Engine::Ref<Engine::Image> image;
        float showScaleSize = 1;
        float hideScaleSize = 0;
        float showScaleDuration = 0.5f;
        float hideScaleDuration = 0.5f;
        float showFadeDuration = 0.5f;
        float hideFadeDuration = 0.5f;
        bool showFadeOut = false;  // it only flashes up during the show
        Engine::Ease scaleEase = Engine::Ease::OutQuad;
        Engine::Ease fadeEase = Engine::Ease::OutQuad;

        void Describe(Engine::Fields& field);
    };

    void Show(Engine::Action callback) override;
    void Hide(Engine::Action callback) override;
    void ShowImmediately() override;
    void HideImmediately() override;

private:
    void Describe(Engine::Fields& field) override;
    void RestartSequence();
    void ClearImages();

    std::vector<AnimationData> animationItems;
    Engine::Ref<Engine::Image> logo;
    Engine::Sequence animationSequence;
};

}
