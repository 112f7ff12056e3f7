/*
 * Holds the framework's settings, quality choice and level progress as plain fields. Their initial
 * values are what the game starts with when there is no save, and what `ClearAll` writes.
 * `Describe` ties a field to its key in the saved text: a member can be renamed freely, but a
 * changed key no longer matches the files already written.
 */
#pragma once

#include "Engine/Data/Fields.h"
#include "GameModules/Core/SaveSystem/RootSaveData.h"

namespace Kestrune::Modules::SaveLoadSystem::Data {

struct SettingsSaveData final : RootSaveData {
    float SoundVolume = 1;
    float MusicVolume = 1;
    bool VibrationEnabled = true;

    void Describe(Engine::Fields& field) override {
        field("SoundVolume", SoundVolume);
        field("MusicVolume", MusicVolume);
        field("VibrationEnabled", VibrationEnabled);
    }
};

struct AdaptivePerformanceSaveData final : RootSaveData {
    bool AutoQualitySettings = true;
    int QualitySettings = 2;  // the quality level of a graphics preset

    void Describe(Engine::Fields& field) override {
        field("AutoQualitySettings", AutoQualitySettings);
        field("QualitySettings", QualitySettings);
    }
};

struct LevelsSaveData final : RootSaveData {
    int LevelIndex = 0;  // levels completed; it keeps counting when the list of levels loops

    void Describe(Engine::Fields& field) override { field("LevelIndex", LevelIndex); }
};

}
