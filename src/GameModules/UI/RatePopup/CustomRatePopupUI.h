#pragma once

#include <memory>
#include <vector>

#include "Engine/Tween/Tween.h"
#include "GameModules/UI/RatePopup/RatePopupController.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Sprite;
}

namespace Kestrune::Features::RatePopup {

class BaseRatePopupCustomView : public Engine::Component {
public:
    /// `popupProvider` is where a happy player is sent on to.
    virtual void Initialize(std::unique_ptr<IRatePopupProvider> popupProvider) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

/// Lets a lit star swell once in every cycle. Stars that start at different points of it make a wave.
class StarAnimator final : public Engine::Component {
public:
    bool IsActive() const { return _isActive; }
    void SetActive(bool isActive) { _isActive = isActive; }
    void PlayShine(float normalizedTime) { _normalizedTime = normalizedTime; }

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;

    Engine::Curve _shine = Engine::Curve::Constant(1);  // the scale over one cycle
    float _duration = 1;                                // seconds
    bool _isActive = false;
    float _normalizedTime = 0;
};

/// The five-star dialog. It opens with every star lit but nothing chosen, passes only five chosen stars on to the
/// store, and destroys its object when it has closed.
class CustomRatePopupUI final : public BaseRatePopupCustomView {
public:
    void Initialize(std::unique_ptr<IRatePopupProvider> popupProvider) override;
    void Show() override;
    void Hide() override;
    Engine::Routine ShowDelayed(float delay);

private:
    struct Star {
        Engine::Ref<Engine::Image> icon;
        Engine::Ref<StarAnimator> animator;

        void Describe(Engine::Fields& field);
    };

    void Describe(Engine::Fields& field) override;
    void OnStart() override { Show(); }
    void LightStarsUpTo(int index);
    void Submit();
    void SetTakesInput(bool takesInput);
    /// 0 is hidden and 1 shown.
    void SetOpenness(float openness);
    Engine::Tween AnimateOpenness(float from, float to, Engine::Ease ease);

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Transform> mainContent;
    Engine::Ref<Engine::Button> submitButton;
    Engine::Ref<Engine::Button> cancelButton;
    std::vector<Engine::Ref<Engine::Button>> starButtons;
    std::shared_ptr<Engine::Sprite> fullStar;
    std::shared_ptr<Engine::Sprite> emptyStar;
    std::vector<Star> stars;
    int rating = 0;
    std::unique_ptr<IRatePopupProvider> ratingPopupProvider;
};

}
