#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}

namespace Kestrune::OrbennaExternals {

/// Brings an offer's window in and out, in real time. Everything comes to rest in its authored pose, however an earlier
/// animation was cut short.
class OfferWindowAnimation : public Engine::Component {
public:
    void Show(const Engine::Action& onStart, Engine::Action onComplete);
    void Hide(const Engine::Action& onStart, Engine::Action onComplete);
    void ShowContent(Engine::Action onComplete);
    void HideContent(Engine::Action onComplete);

    void AnimatePanel();
    void AnimateHeader();
    void AnimateBottom();
    /// Pops the body's items in, one after another.
    void AnimateItems();
    /// Both the alpha and the height of the reward's panel.
    void AnimateRewardPanel(float from, float to, float duration);

protected:
    struct Style {
        float showDelay;         // seconds
        float rewardPanelDelay;  // seconds
        bool deactivatesFadedGroups;
    };

    explicit OfferWindowAnimation(Style style) : _style(style) {}

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    void FadeOut(Engine::CanvasGroup& group, Engine::Action onComplete) const;

    Engine::Ref<Engine::CanvasGroup> content;
    Engine::Ref<Engine::CanvasGroup> background;
    Engine::Ref<Engine::RectTransform> header;
    Engine::Ref<Engine::RectTransform> bottom;
    Engine::Ref<Engine::RectTransform> panel;
    std::vector<Engine::Ref<Engine::Transform>> bodyItems;
    Engine::Ref<Engine::CanvasGroup> rewardHolder;
    Engine::Tween scaleTween;  // of the last item

    Style _style;
    Engine::Tween _delayedShow;
    Engine::Vector2 _headerPosition{};
    Engine::Vector2 _bottomPosition{};
    std::vector<Engine::Vector3> _itemScales;
};

}
