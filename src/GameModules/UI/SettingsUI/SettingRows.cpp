/*
 * Connects the rows of the settings panel to the saved record. A value goes from the record
 * through `Read` to the controls at initialization, and comes back from either control through
 * `SetValue` and `OnChangeValue` to `Write` and a save. `Construct` has to run before
 * `Initialize`, which already reads from the save system.
 */
#include "GameModules/UI/SettingsUI/SettingRows.h"

#include "Engine/UI/Slider.h"
#include "GameModules/Core/Haptic/HapticService.h"
#include "GameModules/Core/SaveSystem/FrameworkSaveData.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"

namespace Kestrune::UI::SettingsUI {

using namespace Engine;
using Modules::SaveLoadSystem::SaveDataIds::SETTINGS;

void SettingUI::Describe(Fields& field) {
    field("_slider", _slider);
    field("_toggle", _toggle);
    field("_mode", _mode);
}

void SettingUI::Initialize(float value) {
    _slider->GetSceneObject().SetActive(_mode != SettingMode::Toggle);
    _toggle->GetSceneObject().SetActive(_mode != SettingMode::Slider);
    SetValue(value);
    _slider->ValueChanged.Add(this, &SettingUI::SetValue);
    // Switching the toggle on moves the slider to 1; an earlier slider position is not restored.
    _toggle->ValueChanged.Add(this, [this](bool isOn) { SetValue(isOn ? 1 : 0); });
}

// Dragging the slider to 0.4 turns the toggle on, whose handler asks for 1. The lock rejects that
// nested call, so the value stays 0.4 and one event goes out.
void SettingUI::SetValue(float value) {
    if (std::exchange(_lockValue, true)) return;  // the echo of the two lines below
    _value = value;
    _slider->SetValue(value);
    _toggle->SetIsOn(value > 0);
    // Released before the event, so that a control moved by a listener counts as a new change.
    _lockValue = false;
    OnChangeValue.Raise(value);
}

void SettingRow::Describe(Fields& field) { field("_settingUI", _settingUI); }

void SettingRow::Initialize() {
    _settingUI->Initialize(Read(*_saveLoadSystem->GetData<SettingsSaveData>(SETTINGS)));
    // Added after the start value is set, so loading a setting does not save it again.
    _settingUI->OnChangeValue.Add(this, [this](float value) {
        Write(*_saveLoadSystem->GetData<SettingsSaveData>(SETTINGS), value);
        _saveLoadSystem->Save<SettingsSaveData>(SETTINGS);
    });
}

float MusicSettings::Read(const SettingsSaveData& settings) const { return settings.MusicVolume; }
void MusicSettings::Write(SettingsSaveData& settings, float value) { settings.MusicVolume = value; }

float SoundSettings::Read(const SettingsSaveData& settings) const { return settings.SoundVolume; }
void SoundSettings::Write(SettingsSaveData& settings, float value) { settings.SoundVolume = value; }

void VibrationSetting::Construct(Ref<Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                                 Ref<Modules::Core::Haptic::IHapticService> hapticService) {
    // This `Construct` hides the base one, so the save system has to be passed on by hand.
    SettingRow::Construct(saveLoadSystem);
    _hapticService = hapticService;
}

float VibrationSetting::Read(const SettingsSaveData& settings) const { return settings.VibrationEnabled ? 1 : 0; }

void VibrationSetting::Write(SettingsSaveData& settings, float value) {
    // Takes effect at once, ahead of the save that follows in `SettingRow`. Any value above 0
    // counts as on: 0.3 is stored as true and reads back as 1.
    _hapticService->Enable(value > 0);
    settings.VibrationEnabled = value > 0;
}

}
