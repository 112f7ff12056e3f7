/*
 * Brings up the settings panel: the base panel is initialized first, then the music, sound and
 * vibration rows, each of which loads its own saved value and from then on saves its own changes.
 */
#include "GameModules/UI/SettingsUI/SettingsUiService.h"

#include "Engine/Data/Fields.h"
#include "GameModules/UI/SettingsUI/SettingRows.h"

namespace Kestrune::UI::SettingsUI {

void SettingsUiService::Describe(Engine::Fields& field) {
    BaseUI::Describe(field);
    field("_musicSettings", _musicSettings);
    field("_soundSettings", _soundSettings);
    field("_vibrationSetting", _vibrationSetting);
    field("_graphicsSettings", _graphicsSettings);
}

void SettingsUiService::Initialize() {
    BaseUI::Initialize();
    _musicSettings->Initialize();
    _soundSettings->Initialize();
    _vibrationSetting->Initialize();
}

void SettingsUiInstaller::Describe(Engine::Fields& field) { field("_settingsUi", _settingsUi); }

}
