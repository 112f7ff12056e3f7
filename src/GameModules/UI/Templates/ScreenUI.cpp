/*
 * Fades screens in and out and finds them by id or class. `Show` and `Hide` first match the state
 * to the object's switch, drop a repeated request, and then pass a tween to `Play`, which replaces
 * the one still running. `Init` registers a screen with the service, so it has to run before the
 * screen can be looked up.
 */
#include "GameModules/UI/Templates/ScreenUI.h"

#include "Engine/Data/Fields.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UiTweens.h"

namespace NewUI {

using namespace Engine;
using Kestrune::UI::UIState;

Tween FadeAnimationSettings::Apply(CanvasGroup& group) const {
    return Tweens::Fade(group, toFade, duration).SetEase(curve);
}

Tween FadeAnimationSettings::Apply(Graphic& graphic) const {
    return Tweens::Fade(graphic, toFade, duration).SetEase(curve);
}

void FadeAnimationSettings::Describe(Fields& field) {
    field("duration", duration);
    field("toFade", toFade);
    field("curve", curve);
}

void ScreenUI::Describe(Fields& field) {
    field("_id", _id);
    field("_hideOnRegister", _hideOnRegister);
    field("_unfadeAnimation", _unfadeAnimation);
    field("_fadeAnimation", _fadeAnimation);
    field("_interactableOnFade", _interactableOnFade);
    field("_canvasGroup", _canvasGroup);
}

void ScreenUI::OnStart() {
    // Other code may have called `Init` already; a second run would register the screen twice and
    // reset its state.
    if (!_isInitialized) Init();
}

void ScreenUI::Init() {
    _isInitialized = true;
    _screenService->Register(*this);
    // Fades start from the current alpha, so a screen that begins hidden needs 0 here for its
    // first fade-in to be seen.
    _canvasGroup->SetAlpha(_hideOnRegister ? 0 : 1);
    SetActive(!_hideOnRegister);
}

void ScreenUI::Show() {
    FollowOwnSwitch();
    if (_state == UIState::Shown) return;
    SetActive(true);
    Play(StartUnfadeAnimation(), [this] { _canvasGroup->SetInteractable(true); });
}

void ScreenUI::Hide() {
    FollowOwnSwitch();
    // The state changes when the fade begins, but the object stays on until it ends.
    // `FollowOwnSwitch` compares switches and not states, so it leaves a running fade-out alone.
    if (std::exchange(_state, UIState::Hidden) == UIState::Hidden) return;
    Play(StartFadeAnimation(), [this] { SetActive(false); });
}

void ScreenUI::FollowOwnSwitch() {
    const bool isSwitchedOn = GetSceneObject().IsActiveSelf();
    if (isSwitchedOn == _isSwitchedOn) return;
    _isSwitchedOn = isSwitchedOn;
    _state = isSwitchedOn ? UIState::Shown : UIState::Hidden;
}

void ScreenUI::SetActive(bool isActive) {
    _state = isActive ? UIState::Shown : UIState::Hidden;
    _isSwitchedOn = isActive;
    GetSceneObject().SetActive(isActive);
}

void ScreenUI::Play(Tween animation, Action onComplete) {
    // Without this, the end of an interrupted fade-out could switch off a screen that has been
    // shown again.
    _currentAnimation.Kill();
    _canvasGroup->SetInteractable(_interactableOnFade);
    _currentAnimation = Sequence(*this).Append(animation).OnComplete(std::move(onComplete));
}

void ScreensService::Register(ScreenUI& screen) {
    if (_screens.contains(screen.ID())) Log::Error("Screen is already {} registered", EnumName(screen.ID()));
    // A screen with an id already in use replaces the earlier one, after the error is logged.
    _screens[screen.ID()] = {screen, _registrations++};
}

ScreenUI& ScreensService::GetScreen(ScreenID id) const {
    if (!_screens.contains(id)) Log::Error("No {} registered", EnumName(id));
    return *_screens.at(id).screen;
}

ScreenUI* ScreensService::FindExactly(const std::type_info& type) const {
    const Registered* first = nullptr;
    for (const auto& [id, registered] : _screens) {
        const ScreenUI* screen = registered.screen.Get();
        // The map is sorted by id, so the earliest registration has to be found by its number. The
        // null check comes first because `typeid` throws on a dereferenced null pointer. The match
        // is exact: a `WinUI` is not found as a `ReloadingScreen`.
        if (screen && typeid(*screen) == type && (!first || registered.order < first->order)) first = &registered;
    }
    if (first) return first->screen.Get();
    Log::Error("No {} registered", TypeName(type));
    return nullptr;
}

}
