/*
 * Fades panels in and out while tracking their state, and pulses a label. A panel begins as
 * Uninitialized, a state in which both Show and Hide are ignored, so Initialize or a forced call
 * has to come first. Show and Hide then run an animation whose end sets the final state.
 */
#include "GameModules/UI/BaseUI.h"

#include "Engine/Data/Fields.h"
#include "Engine/UI/Ui.h"
#include "Engine/UI/UiTweens.h"

namespace Kestrune::UI {

using namespace Engine;

void AnimationSettings::Describe(Fields& field) {
    field("Duration", Duration);
    field("Easing", Easing);
}

void BaseUI::Describe(Fields& field) {
    field("_canvasGroup", _canvasGroup);
    field("_showAnimation", _showAnimation);
    field("_hideAnimation", _hideAnimation);
    field("_showOnStart", _showOnStart);
}

void BaseUI::Show(Action onEnd) {
    if (_state != UIState::Hidden) return;
    GetSceneObject().SetActive(true);
    // With the default fade the state is still Transition while onEnd runs, so a Hide called from
    // there is dropped.
    ShowAnimation([this, onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
        OnEndShow();
    });
}

void BaseUI::Hide(Action onEnd) {
    if (_state != UIState::Shown) return;
    HideAnimation([this, onEnd = std::move(onEnd)] {
        if (onEnd) onEnd();
        OnEndHide();
    });
}

void BaseUI::ForceShow() {
    ShowInstant();
    OnEndShow();
}

void BaseUI::ForceHide() {
    HideInstant();
    OnEndHide();
}

void BaseUI::OnEndHide() {
    _state = UIState::Hidden;
    GetSceneObject().SetActive(false);
}

void BaseUI::Fade(float alpha, const AnimationSettings& settings, Action onEnd) {
    _transition.Kill(true);
    _state = UIState::Transition;
    // Starts from the opposite end: fading to 1 begins at 0, and fading to 0 begins at 1.
    _canvasGroup->SetAlpha(1 - alpha);
    _transition = Sequence(*this)
                      .Append(Tweens::Fade(*_canvasGroup, alpha, settings.Duration).SetEase(settings.Easing))
                      .OnComplete(std::move(onEnd));
}

void BaseUI::SetAtOnce(bool isShown) {
    _transition.Kill(true);
    _canvasGroup->SetAlpha(isShown ? 1 : 0);
    GetSceneObject().SetActive(isShown);
}

void FadingText::Describe(Fields& field) {
    field("_text", _text);
    field("_duration", _duration);
    field("_ease", _ease);
}

void FadingText::OnEnable() {
    // The loop swings between this 0 and 1, so with a duration of 1 a full pulse takes 2.
    _text->SetAlpha(0);
    _tween = Tweens::Fade(*_text, 1, _duration).SetEase(_ease).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
}

}
