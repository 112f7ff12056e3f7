/*
 * Declares buttons that act on panels, levels and settings. Those derived from BaseButton add
 * their click handler in Initialize, which Hud calls for its list after setting up its own panel.
 * Services arrive separately through Construct.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Button;
}
namespace Kestrune::Modules::Levels {
class ILevelsService;
}
namespace Kestrune::UI::SettingsUI {
class ISettingsUiService;
}

namespace Kestrune::UI {

class BaseUI;

/// Gives a button its meaning, from when the HUD initialises it.
class BaseButton : public Engine::Component {
public:
    // Does nothing by default, so a plain BaseButton may sit in the HUD's list.
    virtual void Initialize() {}

protected:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<Engine::Button> _button;
};

class OpenButton final : public BaseButton {
public:
    void Initialize() override;

private:
    void Describe(Engine::Fields& field) override;

    // This panel needs its own Initialize first, since BaseUI::Show is ignored unless the state is
    // Hidden.
    Engine::Ref<BaseUI> _ui;
};

class RestartButton final : public BaseButton {
public:
    // Needed before the first click, which uses the service without a check.
    void Construct(Engine::Ref<Modules::Levels::ILevelsService> levelsService) { _levelsService = levelsService; }
    void Initialize() override;

private:
    Engine::Ref<Modules::Levels::ILevelsService> _levelsService;
};

class SettingsButton final : public BaseButton {
public:
    void Construct(Engine::Ref<SettingsUI::ISettingsUiService> settingsUi) { _settingsUi = settingsUi; }
    void Initialize() override;

private:
    Engine::Ref<SettingsUI::ISettingsUiService> _settingsUi;
};

/// Hides a panel. It needs no HUD: it hooks itself up at its first frame.
class CloseButton final : public Engine::Component {
    void Describe(Engine::Fields& field) override;
    void OnStart() override;

    Engine::Ref<Engine::Button> _button;
    Engine::Ref<BaseUI> _closeUI;
};

}
