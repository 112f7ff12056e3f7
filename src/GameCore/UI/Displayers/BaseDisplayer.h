#pragma once

#include "Engine/Scene/Component.h"

namespace Tolvane2::Displayer {

/// Shows and hides a piece of the screen. Its owner calls `Initialize` once and knows nothing of how it looks: the
/// variant and its timing are authored.
class BaseDisplayer : public Engine::Component {
public:
    Engine::Event<> ShowStarted;
    Engine::Event<> ShowCompleted;
    Engine::Event<> HideStarted;
    Engine::Event<> HideCompleted;

    /// Changes only when a transition completes.
    bool IsHidden() const { return _isHidden; }

    virtual void Initialize() = 0;
    /// A transition under way is replaced from the value it has reached, and never completes.
    void Show();
    void Hide();
    void ShowImmediate();
    void HideImmediate();

protected:
    virtual void OnHideStarted() = 0;
    virtual void OnShowStarted() = 0;
    virtual void OnHideImmediate() = 0;
    virtual void OnShowImmediate() = 0;

    void InvokeShowStarted() { ShowStarted.Raise(); }
    void InvokeHideStarted() { HideStarted.Raise(); }
    void InvokeShowCompleted();
    void InvokeHideCompleted();

private:
    bool _isHidden = false;
};

/// Switches an object on and off; a show or hide completes within the call.
class SimpleDisplayer final : public BaseDisplayer {
public:
    void Initialize() override;

private:
    void Describe(Engine::Fields& field) override;
    void OnHideStarted() override;
    void OnShowStarted() override;
    void OnHideImmediate() override { _content->SetActive(false); }
    void OnShowImmediate() override { _content->SetActive(true); }

    Engine::Ref<Engine::SceneObject> _content;
    bool _hideOnInitialize = false;
};

/// Drives several displayers as one. It completes when the main one does; without a main one, only the immediate
/// forms complete.
class ComplexDisplayer final : public BaseDisplayer {
public:
    void Initialize() override;

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override { Initialize(); }
    void OnHideStarted() override { CallEach(&BaseDisplayer::Hide); }
    void OnShowStarted() override { CallEach(&BaseDisplayer::Show); }
    void OnHideImmediate() override { CallEach(&BaseDisplayer::HideImmediate); }
    void OnShowImmediate() override { CallEach(&BaseDisplayer::ShowImmediate); }
    void CallEach(void (BaseDisplayer::*operation)()) const;

    Engine::Ref<BaseDisplayer> _mainDisplayer;
    std::vector<Engine::Ref<BaseDisplayer>> _displayers;
    bool _initialized = false;
};

}
