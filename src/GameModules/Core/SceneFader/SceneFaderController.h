#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class CanvasGroup;
}

namespace Kestrune::SceneFader {

/// The look of the loading cover. `Show` and `Hide` call back once, when their animation has completed.
class ISceneFaderAnimation {
public:
    virtual void Show(Engine::Action callback) = 0;
    virtual void Hide(Engine::Action callback) = 0;
    virtual void ShowImmediately() = 0;
    virtual void HideImmediately() = 0;

protected:
    ~ISceneFaderAnimation() = default;
};

class BaseSceneFaderAnimation : public Engine::Component, public ISceneFaderAnimation {};

/// The loading cover, in the application context. It is up from its first frame, and blocks the pointer from the start
/// of a show to the end of a hide. A request for the state that it is already in is dropped, callback and all.
class SceneFaderController final : public Engine::Component {
public:
    /// True from the end of a show to the end of a hide.
    bool Shown() const { return _shown; }

    void Show(Engine::Action callback = {});
    void Hide(Engine::Action callback = {});
    void ShowImmediately();
    void HideImmediately();

private:
    void Describe(Engine::Fields& field) override;
    void OnCreate() override;
    void OnStart() override { ShowImmediately(); }
    bool CanChangeTo(bool shown) const { return _shown != shown && fader && canvasGroup; }

    Engine::Ref<BaseSceneFaderAnimation> androidFader;
    Engine::Ref<BaseSceneFaderAnimation> iosFader;  // for a port; this build always uses the other
    Engine::Ref<ISceneFaderAnimation> fader;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    bool _shown = false;
};

}
