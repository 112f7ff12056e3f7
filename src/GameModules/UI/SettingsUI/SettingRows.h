#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
class Slider;
class Toggle;
}
namespace Kestrune::Modules::Core::Haptic {
class IHapticService;
}
namespace Kestrune::Modules::SaveLoadSystem {
class ISaveLoadSystem;
namespace Data {
struct SettingsSaveData;
}
}

namespace Kestrune::UI::SettingsUI {

/// Which of its two controls a row shows.
enum class SettingMode { Both, Toggle, Slider };

/// One value from 0 to 1 behind a slider and a toggle, which it keeps in step. One action raises one change.
class SettingUI final : public Engine::Component {
public:
    Engine::Event<float> OnChangeValue;

    void Initialize(float value);
    void Initialize(bool value) { Initialize(value ? 1.0f : 0.0f); }
    float Value() const { return _value; }

private:
    void Describe(Engine::Fields& field) override;
    void SetValue(float value);

    Engine::Ref<Engine::Slider> _slider;
    Engine::Ref<Engine::Toggle> _toggle;
    SettingMode _mode = SettingMode::Both;
    float _value = 0;
    bool _lockValue = false;
};

/// Ties a `SettingUI` to one value of the record "Settings", and saves every change.
class SettingRow : public Engine::Component {
public:
    void Construct(Engine::Ref<Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem) {
        _saveLoadSystem = saveLoadSystem;
    }
    void Initialize();

protected:
    using SettingsSaveData = Modules::SaveLoadSystem::Data::SettingsSaveData;

private:
    virtual float Read(const SettingsSaveData& settings) const = 0;
    virtual void Write(SettingsSaveData& settings, float value) = 0;
    void Describe(Engine::Fields& field) override;

    Engine::Ref<SettingUI> _settingUI;
    Engine::Ref<Modules::SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
};

class MusicSettings final : public SettingRow {
    float Read(const SettingsSaveData& settings) const override;
    void Write(SettingsSaveData& settings, float value) override;
};

class SoundSettings final : public SettingRow {
    float Read(const SettingsSaveData& settings) const override;
    void Write(SettingsSaveData& settings, float value) override;
};

class VibrationSetting final : public SettingRow {
public:
    void Construct(Engine::Ref<Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                   Engine::Ref<Modules::Core::Haptic::IHapticService> hapticService);

private:
    float Read(const SettingsSaveData& settings) const override;
    void Write(SettingsSaveData& settings, float value) override;

    Engine::Ref<Modules::Core::Haptic::IHapticService> _hapticService;
};

/// The place for a game's own graphics row; the framework brings none.
class GraphicsSettings final : public Engine::Component {
public:
    void Initialize() {}
};

}
