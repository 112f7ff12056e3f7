/*
 * Declares the settings panel and the interface under which it is bound. The installer takes a
 * panel referenced through its fields and binds it as `ISettingsUiService`, so that users of the
 * container depend on three calls and not on the panel's rows.
 */
#pragma once

#include "Engine/Injection/Installer.h"
#include "GameModules/UI/BaseUI.h"

namespace Kestrune::UI::SettingsUI {

class GraphicsSettings;
class MusicSettings;
class SoundSettings;
class VibrationSetting;

class ISettingsUiService {
public:
    virtual void Initialize() = 0;
    virtual void Show(Engine::Action onEnd) = 0;
    virtual void Hide(Engine::Action onEnd) = 0;

protected:
    // Protected and not virtual: code that holds the interface cannot delete the panel through it.
    ~ISettingsUiService() = default;
};

/// The framework's settings panel.
class SettingsUiService final : public BaseUI, public ISettingsUiService {
public:
    void Initialize() override;
    // The qualified name is needed, since a plain `Show` would call this override again without
    // end.
    void Show(Engine::Action onEnd) override { BaseUI::Show(std::move(onEnd)); }
    void Hide(Engine::Action onEnd) override { BaseUI::Hide(std::move(onEnd)); }

private:
    void Describe(Engine::Fields& field) override;

    Engine::Ref<MusicSettings> _musicSettings;
    Engine::Ref<SoundSettings> _soundSettings;
    Engine::Ref<VibrationSetting> _vibrationSetting;
    Engine::Ref<GraphicsSettings> _graphicsSettings;
};

/// Marks the panel; there is nothing to configure.
class SettingsPanelUIConfig final : public Engine::Component {};

class SettingsUiInstaller final : public Engine::Installer {
    void Describe(Engine::Fields& field) override;
    void InstallBindings(Engine::Container& container) override {
        container.BindInstance<ISettingsUiService>(_settingsUi);
    }

    Engine::Ref<SettingsUiService> _settingsUi;
};

}
