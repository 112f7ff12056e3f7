/*
 * Runs the settings screen: it switches sound and vibration, opens the privacy dialog and shows
 * the app version. The save record is the single source for both switches, so the screen keeps no
 * copy of them. A click gives feedback, reads the record, and then the setter writes the opposite
 * value, saves it, changes the icon and applies it to the audio or haptics. Construct has to come
 * before Initialize, which already reads and saves the record.
 */
#include "GameCore/UI/SettingsUI/SettingsScreen.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Engine.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Ui.h"
#include "GameCore/Audio/GlobalAudioPlayer.h"
#include "GameCore/UI/Displayers/BaseDisplayer.h"
#include "GameModules/Core/SaveSystem/FrameworkSaveData.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"
#include "GameModules/Core/TimeService/TimeService.h"
#include "Orbenna/Orbenna.h"
#include "Platform/Haptics.h"

namespace Tolvane2::UI::Settings {

using namespace Engine;
using namespace Kestrune::Modules::SaveLoadSystem;
using Data::SettingsSaveData;
using Kestrune::Modules::TimeService::ITimeService;
using OrbennaSpace::Orbenna;

void SettingsScreen::Construct(Ref<ISaveLoadSystem> saveLoadSystem,
                               Ref<Tolvane2::Audio::IGlobalAudioPlayer> audioPlayer, Ref<ITimeService> timeService) {
    _saveLoadSystem = saveLoadSystem;
    _audioPlayer = audioPlayer;
    _timeService = timeService;
}

void SettingsScreen::Describe(Fields& field) {
    field("_displayer", _displayer);
    field("_showSoundButton", _showSoundButton);
    field("_showVibrationButton", _showVibrationButton);
    field("_showPrivacyPolicyButton", _showPrivacyPolicyButton);
    field("_soundButton", _soundButton);
    field("_vibrationButton", _vibrationButton);
    field("_closeSettingsButton", _closeSettingsButton);
    field("_privacyPolicyButton", _privacyPolicyButton);
    field("_sound", _sound);
    field("_vibration", _vibration);
    field("_soundOn", _soundOn);
    field("_soundOff", _soundOff);
    field("_vibrationOn", _vibrationOn);
    field("_vibrationOff", _vibrationOff);
    field("_configVersionLabel", _configVersionLabel);
}

void SettingsScreen::Initialize() {
    _soundButton->Clicked.Add(this, &SettingsScreen::OnSoundButtonClicked);
    _vibrationButton->Clicked.Add(this, &SettingsScreen::OnVibrationButtonClicked);
    _soundButton->GetSceneObject().SetActive(_showSoundButton);
    _vibrationButton->GetSceneObject().SetActive(_showVibrationButton);
    _privacyPolicyButton->GetSceneObject().SetActive(_showPrivacyPolicyButton);
    // Sends the saved choices through the setters, so icons, volume and haptics match them from
    // the beginning, before the screen is ever opened.
    SetSound(SoundIsOn());
    SetVibration(VibrationIsOn());
    _closeSettingsButton->Clicked.Add(this, &SettingsScreen::OnCloseSettingsButtonClicked);
    _privacyPolicyButton->Clicked.Add(this, &SettingsScreen::OnPrivacyPolicyButtonClicked);
    _displayer->Initialize();
}

void SettingsScreen::Show() {
    _isOpened = true;
    GetSceneObject().SetActive(true);
    // Taken here and given back in Hide, so the object shouldn't be switched off by other means
    // while it is open.
    _timeService->Pause();
}

void SettingsScreen::Hide() {
    _isOpened = false;
    GetSceneObject().SetActive(false);
    _timeService->Unpause();
}

// The record holds a volume, but the switch knows only on and off: anything above zero counts as
// on.
bool SettingsScreen::SoundIsOn() const { return Record().SoundVolume > 0; }
bool SettingsScreen::VibrationIsOn() const { return Record().VibrationEnabled; }

void SettingsScreen::SetSound(bool enable) {
    // Only 0 or 1 is stored. A saved volume of 0.5 reads as on, so Initialize turns it into 1.
    Record().SoundVolume = enable ? 1 : 0;
    SaveRecord();
    _sound->SetSprite(enable ? _soundOn : _soundOff);
    World::Get<Engine::Audio>().SetMasterVolume(Record().SoundVolume);
}

void SettingsScreen::SetVibration(bool enable) {
    Record().VibrationEnabled = enable;
    SaveRecord();
    _vibration->SetSprite(enable ? _vibrationOn : _vibrationOff);
    World::Get<Platform::Haptics>().SetEnabled(enable);
}

void SettingsScreen::OnUpdate() {
    // The version can be asked for only once the SDK is ready, so this polls each update until
    // then and fills the label a single time.
    if (_versionInitialized || !Orbenna::initialized()) return;
    _versionInitialized = true;
    _configVersionLabel->SetText(Orbenna::appVersion());
}

void SettingsScreen::OnSoundButtonClicked() {
    // Feedback comes before the switch, so it is given under the old setting.
    PlayClickFeedback();
    SetSound(!SoundIsOn());
}

void SettingsScreen::OnVibrationButtonClicked() {
    // As with sound, the tap is requested before the setting changes, so switching vibration off
    // can still be felt.
    PlayClickFeedback();
    SetVibration(!VibrationIsOn());
}

void SettingsScreen::OnCloseSettingsButtonClicked() {
    PlayClickFeedback();
    Hide();
}

void SettingsScreen::OnPrivacyPolicyButtonClicked() {
    PlayClickFeedback();
    // The settings screen stays open behind the dialog, and the game stays paused.
    Orbenna::ShowGDPRPopup();
}

void SettingsScreen::PlayClickFeedback() {
    _audioPlayer->PlayClickSound(true);
    World::Get<Platform::Haptics>().Tap(Platform::HapticTap::Selection);
}

// Returns a reference into the save system's own data, so an assignment through it changes what
// SaveRecord then writes. It is const because the screen itself doesn't change.
SettingsSaveData& SettingsScreen::Record() const {
    return *_saveLoadSystem->GetData<SettingsSaveData>(SaveDataIds::SETTINGS);
}

void SettingsScreen::SaveRecord() { _saveLoadSystem->Save<SettingsSaveData>(SaveDataIds::SETTINGS); }

}
