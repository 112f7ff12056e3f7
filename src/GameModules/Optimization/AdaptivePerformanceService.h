#pragma once

#include "Engine/Injection/Installer.h"
#include "Engine/Math/Math.h"

class SceneLoader;

namespace Kestrune::Modules::SaveLoadSystem {
class ISaveLoadSystem;
namespace Data {
struct AdaptivePerformanceSaveData;
}
}

namespace Kestrune::Modules::AdaptivePerformance {

class IAdaptivePerformanceService {
public:
    /// Applies the preset nearest to the saved quality level. Once, at boot.
    virtual void Initialize() = 0;

protected:
    ~IAdaptivePerformanceService() = default;
};

/// Chooses among three graphics presets. Once it is asked to, it also measures the frame rate over windows of time
/// and steps down a preset after a window that was clearly too slow. It lives in the application context.
class AdaptivePerformanceService final : public Engine::Component, public IAdaptivePerformanceService {
public:
    struct PresetSettings {
        bool isAutoChange = true;  // the step-down may choose it
        int qualityLevel = 0;      // the engine's; also what is saved
        float screenResolutionPercent = 1;

        void Describe(Engine::Fields& field);
    };

    /// A step-down has happened, to this quality level.
    static Engine::Event<int>& OnQualityChangeEvent();

    void Construct(Engine::Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem, Engine::Ref<SceneLoader> sceneLoader);
    void Initialize() override;

    // For a settings control, which changes the saved record first: the record, not the argument, is what counts.
    void OnAutoQualitySettingsChanged(bool autoQualitySettingsEnabled);
    void OnQualityLevelSettingsChanged(int qualityLevel);

    /// The 3D picture's size as a share of the screen's. The window keeps its size. Drawing in software, a share of
    /// 0.7 or more draws at full size, so there the shipped medium preset (0.85) differs from the high one only in its
    /// quality level.
    static void SetScreenResolution(float screenResolutionPercent);

    // Frames under an ad say nothing about the game's speed.
    void AdController_OnInterstitialStart() { isRecorded = false; }
    void AdController_OnRewardedStart() { isRecorded = false; }
    void AdController_OnInterstitialEnd() { isRecorded = true; }
    void AdController_OnRewardedEnd() { isRecorded = true; }

private:
    void Describe(Engine::Fields& field) override;
    SaveLoadSystem::Data::AdaptivePerformanceSaveData& Saved() const;
    const PresetSettings& NearestToSaved() const;
    void Apply(const PresetSettings& preset);
    void DisableAutoQuality();
    Engine::Routine CheckFrameRate();
    Engine::Routine RecordFrameRate();
    void ChooseSettings();

    int targetFPS = 60;
    int setDownSettingsOffset = 15;  // frames a second below the target that are still tolerated
    PresetSettings highQualityPreset;
    PresetSettings mediumQualityPreset;
    PresetSettings lowQualityPreset;
    std::vector<int> checkFPSPause{5};  // seconds of each window in turn; the last repeats

    Engine::Ref<SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<SceneLoader> _sceneLoader;
    std::array<const PresetSettings*, 3> settings{&highQualityPreset, &mediumQualityPreset, &lowQualityPreset};
    const PresetSettings* curGraphicPreset = &highQualityPreset;
    int qualityLevelDebug = 0;
    bool autoQualityEnabled = false;
    bool isRecorded = true;
    std::size_t curCheckFPSIndex = 0;
    float avgFPS = 0;
    float recordFPS = 0;  // the sum of the window's samples
    int recordFrame = 0;
    Engine::RoutineHandle autoSettingsRoutine;
    Engine::RoutineHandle recordFPSRoutine;
};

class AdaptivePerformanceInstaller final : public Engine::Installer {
    void Describe(Engine::Fields& field) override;
    void InstallBindings(Engine::Container& container) override;

    Engine::Ref<AdaptivePerformanceService> adaptivePerformance;
};

}
