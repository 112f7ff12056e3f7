#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
class CanvasGroup;
class Text;
}

namespace Kestrune::UI {

enum class UIState { Shown, Hidden, Transition, Uninitialized };

struct AnimationSettings {
    float Duration = 0.3f;  // scaled seconds
    Engine::Ease Easing = Engine::Ease::Linear;

    void Describe(Engine::Fields& field);
};

/// A panel that fades in and out, and is inactive while hidden. `Show` works only when it is hidden and `Hide` only
/// when it is shown; any other request is dropped with its callback.
class BaseUI : public Engine::Component {
public:
    UIState State() const { return _state; }

    virtual void Initialize() { _showOnStart ? ForceShow() : ForceHide(); }
    /// `onEnd` runs just before the state changes.
    virtual void Show(Engine::Action onEnd = {});
    virtual void Hide(Engine::Action onEnd = {});
    /// At once, from any state.
    void ForceShow();
    void ForceHide();

protected:
    void Describe(Engine::Fields& field) override;
    virtual void ShowAnimation(Engine::Action onEnd) { Fade(1, _showAnimation, std::move(onEnd)); }
    virtual void HideAnimation(Engine::Action onEnd) { Fade(0, _hideAnimation, std::move(onEnd)); }
    virtual void ShowInstant() { SetAtOnce(true); }
    virtual void HideInstant() { SetAtOnce(false); }
    virtual void OnEndShow() { _state = UIState::Shown; }
    virtual void OnEndHide();

private:
    void Fade(float alpha, const AnimationSettings& settings, Engine::Action onEnd);
    void SetAtOnce(bool isShown);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    AnimationSettings _showAnimation;
    AnimationSettings _hideAnimation;
    bool _showOnStart = false;
    UIState _state = UIState::Uninitialized;
    Engine::Tween _transition;
};

/// A label that pulses while it is enabled.
class FadingText final : public Engine::Component {
public:
    void StopAnimation() { _tween.Kill(); }

private:
    void Describe(Engine::Fields& field) override;
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }

    Engine::Ref<Engine::Text> _text;
    float _duration = 1;  // from clear to solid
    Engine::Ease _ease = Engine::Ease::Linear;
    Engine::Tween _tween;
};

}
