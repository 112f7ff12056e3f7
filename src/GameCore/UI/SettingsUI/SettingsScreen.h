/*
 * Declares the settings screen, whose state is split in two. The player's choices live in the save
 * system and are reached through Record, while the screen itself remembers only whether it is open
 * and whether the version has been written. Opening and closing switch the scene object and the
 * game's pause together.
 */
#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Kestrune::Modules::SaveLoadSystem {
class ISaveLoadSystem;
}

namespace Tolvane2::UI::Settings {

/// The sound and vibration switches, the way to the privacy dialog, and the version. The game is paused while it is
/// open. The main canvas initialises it, which also applies the saved choices.
class SettingsScreen final : public Engine::Component {
public:
    void Construct(Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                   Engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                   Engine::Ref<Kestrune::Modules::TimeService::ITimeService> timeService);
    void Initialize();

    bool IsOpened() const { return _isOpened; }
    void Show();
    void Hide();
    // Hide has no animation to skip, so both do the same.
    void HideImmediate() { Hide(); }

    bool SoundIsOn() const;
    bool VibrationIsOn() const;
    // Applies and saves in one step; calling it with the current value saves again.
    void SetSound(bool enable);
    void SetVibration(bool enable);

private:
    void Describe(Engine::Fields& field) override;
    void OnUpdate() override;
    void OnSoundButtonClicked();
    void OnVibrationButtonClicked();
    void OnCloseSettingsButtonClicked();
    void OnPrivacyPolicyButtonClicked();
    void PlayClickFeedback();
    // Fetched anew on each use and not cached, so the screen always sees the current record.
    Kestrune::Modules::SaveLoadSystem::Data::SettingsSaveData& Record() const;
    void SaveRecord();

    Engine::Ref<Displayer::BaseDisplayer> _displayer;
    // These three flags are read once, in Initialize. They hide a button but don't touch the
    // setting behind it.
    bool _showSoundButton = true;
    bool _showVibrationButton = true;
    bool _showPrivacyPolicyButton = true;
    Engine::Ref<Engine::Button> _soundButton;
    Engine::Ref<Engine::Button> _vibrationButton;
    Engine::Ref<Engine::Button> _closeSettingsButton;
    Engine::Ref<Engine::Button> _privacyPolicyButton;
    Engine::Ref<Engine::Image> _sound;
    Engine::Ref<Engine::Image> _vibration;
    std::shared_ptr<Engine::Sprite> _soundOn;
    std::shared_ptr<Engine::Sprite> _soundOff;
    std::shared_ptr<Engine::Sprite> _vibrationOn;
    std::shared_ptr<Engine::Sprite> _vibrationOff;
    Engine::Ref<Engine::Text> _configVersionLabel;

    Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    Engine::Ref<Kestrune::Modules::TimeService::ITimeService> _timeService;
    bool _isOpened = false;
    // Set once and never cleared, which ends the polling in OnUpdate.
    bool _versionInitialized = false;
};

}
