#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine {
class Button;
class InputField;
}

// The way into the developer tools: hold a hot spot, then enter the access code.
namespace Kestrune::DeveloperUtilities {

/// A tool whose object holds a button that opens and closes its panel.
class BaseDeveloperTool : public Engine::Component {
public:
    /// Only the first call has an effect; the tool's start makes one.
    void Initialize();
    /// The tool with its button, not its panel.
    virtual void Show() { GetSceneObject().SetActive(true); }
    virtual void Hide() { GetSceneObject().SetActive(false); }

protected:
    virtual void InitInternal() = 0;
    virtual void TogglePanel() { SetOpened(!isOpened); }
    void SetOpened(bool opened);
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Engine::SceneObject> content;
    bool isOpened = false;

private:
    void OnStart() override { Initialize(); }

    Engine::Ref<Engine::Button> toggleConsole;
    bool _initialized = false;
};

/// Its panel is the engine's `DebugConsole`, which closes itself.
class DebugConsoleEnabler final : public BaseDeveloperTool {
    void InitInternal() override {}
    void TogglePanel() override;
};

/// Asks for the access code, the build setting "developerAccessCode". A wrong one gets no answer.
class AccessPanel final : public Engine::Component {
public:
    Engine::Event<> OnAccessGranted;
    Engine::Event<> OnExit;

    void Show() { content->SetActive(true); }
    void Hide() { content->SetActive(false); }

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void LogIn();

    Engine::Ref<Engine::SceneObject> content;
    Engine::Ref<Engine::Button> loginButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::InputField> passwordInputField;
};

class DeveloperPanel final : public Engine::Component {
public:
    void TogglePanel() { accessPanel->Show(); }
    void ShowTools();
    void HideTools();

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;

    Engine::Ref<AccessPanel> accessPanel;
    std::vector<Engine::Ref<BaseDeveloperTool>> developerTools;
};

/// The hot spot.
class DeveloperPanelEnabler final : public Engine::Component,
                                    public Engine::IPointerDownHandler,
                                    public Engine::IPointerUpHandler {
public:
    static constexpr float HOLD_TIME = 5;  // scaled seconds

    void Construct(Engine::Ref<DeveloperPanel> developerPanel) { _developerPanel = developerPanel; }
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent&) override { _wait.Stop(); }

private:
    Engine::Ref<DeveloperPanel> _developerPanel;
    Engine::RoutineHandle _wait;
};

/// Marks the object that holds a game's own cheats. This game has none.
class GameCheats final : public Engine::Component {};

}
