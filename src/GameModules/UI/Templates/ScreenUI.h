#pragma once

#include <cstdint>
#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Injection/Installer.h"
#include "GameModules/UI/BaseUI.h"

namespace Engine {
class Graphic;
}

/// Ready-made screens for simple games of levels.
namespace NewUI {

enum class ScreenID { WinUI, LoseUI, IngameUI, StartUI, SettingsUI };

/// A fade from the current alpha, in scaled seconds.
struct FadeAnimationSettings {
    float duration = 0.3f;
    float toFade = 1;
    Engine::Curve curve = Engine::Curve::Linear();

    Engine::Tween Apply(Engine::CanvasGroup& group) const;
    Engine::Tween Apply(Engine::Graphic& graphic) const;
    void Describe(Engine::Fields& field);
};

class ScreensService;

/// A full screen that fades. A request for the state that it is heading for is dropped; the other one interrupts.
class ScreenUI : public Engine::Component {
public:
    void Construct(Engine::Ref<ScreensService> screenService) { _screenService = screenService; }

    ScreenID ID() const { return _id; }
    /// Registers with the service and takes up the start state.
    virtual void Init();
    virtual void Show();
    virtual void Hide();

protected:
    void Describe(Engine::Fields& field) override;
    virtual Engine::Tween StartUnfadeAnimation() { return _unfadeAnimation.Apply(*_canvasGroup); }
    virtual Engine::Tween StartFadeAnimation() { return _fadeAnimation.Apply(*_canvasGroup); }

private:
    void OnStart() override;
    /// Takes up the object's own switch if other code has flipped it since this screen last did, so that the next
    /// request is not taken for a repeat. Only the object's own switch counts: a screen under a parent that is
    /// switched off keeps its state, and answers a request at once, to be seen when the parent returns.
    void FollowOwnSwitch();
    void SetActive(bool isActive);
    void Play(Engine::Tween animation, Engine::Action onComplete);

    ScreenID _id = ScreenID::WinUI;
    bool _hideOnRegister = false;
    FadeAnimationSettings _unfadeAnimation;
    FadeAnimationSettings _fadeAnimation;
    bool _interactableOnFade = true;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<ScreensService> _screenService;
    Kestrune::UI::UIState _state = Kestrune::UI::UIState::Hidden;
    Engine::Tween _currentAnimation;
    bool _isInitialized = false;
    bool _isSwitchedOn = true;  // the object's own switch as this screen last set or saw it
};

/// The scene's screens by id. Asking for an id that is not registered logs an error and throws `std::out_of_range`.
class ScreensService final : public Engine::Object {
public:
    void Register(ScreenUI& screen);
    void ShowScreen(ScreenID id) const { GetScreen(id).Show(); }
    void HideScreen(ScreenID id) const { GetScreen(id).Hide(); }
    ScreenUI& GetScreen(ScreenID id) const;

    /// The earliest registered of those of exactly this class; null, with an error in the log, when there is none.
    template <class T>
    Engine::Ref<T> GetScreen() const {
        return static_cast<T*>(FindExactly(typeid(T)));
    }

private:
    struct Registered {
        Engine::Ref<ScreenUI> screen;
        std::uint64_t order = 0;  // counts registrations, so that a replacement comes after all before it
    };

    ScreenUI* FindExactly(const std::type_info& type) const;

    std::map<ScreenID, Registered> _screens;
    std::uint64_t _registrations = 0;
};

class ScreensInstaller final : public Engine::Installer {
    void InstallBindings(Engine::Container& container) override { container.Bind<ScreensService>(); }
};

}
