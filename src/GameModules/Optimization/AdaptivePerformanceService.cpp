/*
 * Applies a graphics preset and lowers it when the measured frame rate is too far below the
 * target. Construct must come before Initialize, which applies the saved choice; measuring begins
 * in OnAutoQualitySettingsChanged. There CheckFrameRate runs one window after another:
 * RecordFrameRate fills recordFPS and recordFrame, CheckFrameRate averages and empties them, and
 * ChooseSettings may apply a lower preset, raise the event and save. isRecorded pauses the
 * sampling without stopping either routine.
 */
#include "GameModules/Optimization/AdaptivePerformanceService.h"

#include "Engine/Engine.h"
#include "Engine/Render/Graphics.h"
#include "GameModules/Core/LevelsService/SceneLoader.h"
#include "GameModules/Core/SaveSystem/FrameworkSaveData.h"
#include "GameModules/Core/SaveSystem/ISaveLoadSystem.h"

namespace Kestrune::Modules::AdaptivePerformance {

using namespace Engine;
using SaveLoadSystem::Data::AdaptivePerformanceSaveData;
using SaveLoadSystem::SaveDataIds::ADAPTIVE_PERFORMANCE;

namespace {

// The event lives in an object of the World, so listeners can reach it through a static function
// without having the service.
struct QualityEvents final : Object {
    Event<int> Changed;
};

}

void AdaptivePerformanceService::PresetSettings::Describe(Fields& field) {
    field("isAutoChange", isAutoChange);
    field("qualityLevel", qualityLevel);
    field("screenResolutionPercent", screenResolutionPercent);
}

Event<int>& AdaptivePerformanceService::OnQualityChangeEvent() { return World::Get<QualityEvents>().Changed; }

void AdaptivePerformanceService::Describe(Fields& field) {
    field("targetFPS", targetFPS);
    field("setDownSettingsOffset", setDownSettingsOffset);
    field("highQualityPreset", highQualityPreset);
    field("mediumQualityPreset", mediumQualityPreset);
    field("lowQualityPreset", lowQualityPreset);
    field("checkFPSPause", checkFPSPause);
    // CheckFrameRate uses size() - 1 as the last index, which would wrap to a huge number for an
    // empty list.
    if (checkFPSPause.empty()) throw DataError("'checkFPSPause' needs at least one window");
}

void AdaptivePerformanceService::Construct(Ref<SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                                           Ref<SceneLoader> sceneLoader) {
    _saveLoadSystem = saveLoadSystem;
    _sceneLoader = sceneLoader;
}

void AdaptivePerformanceService::Initialize() {
    // Frames during loading are left out, as they would pull the average down.
    _sceneLoader->OnLevelStartLoading.Add(this, [this] { isRecorded = false; });
    _sceneLoader->OnLevelLoaded.Add(this, [this] { isRecorded = true; });
    Apply(NearestToSaved());
    autoQualityEnabled = Saved().AutoQualitySettings;
}

void AdaptivePerformanceService::OnAutoQualitySettingsChanged(bool autoQualitySettingsEnabled) {
    if (autoQualitySettingsEnabled != autoQualityEnabled) {
        // Stops the running pair of routines and empties the sums first, so that two measurements
        // cannot share them. The position in the list of windows is kept.
        DisableAutoQuality();
        if (autoQualitySettingsEnabled) autoSettingsRoutine = StartRoutine(CheckFrameRate());
    }
    autoQualityEnabled = Saved().AutoQualitySettings;
}

void AdaptivePerformanceService::OnQualityLevelSettingsChanged(int /*qualityLevel*/) {
    const PresetSettings& preset = NearestToSaved();
    if (preset.qualityLevel != curGraphicPreset->qualityLevel) Apply(preset);
}

void AdaptivePerformanceService::SetScreenResolution(float screenResolutionPercent) {
    World::Get<Graphics>().SetRenderScale(screenResolutionPercent);
}

AdaptivePerformanceSaveData& AdaptivePerformanceService::Saved() const {
    return *_saveLoadSystem->GetData<AdaptivePerformanceSaveData>(ADAPTIVE_PERFORMANCE);
}

const AdaptivePerformanceService::PresetSettings& AdaptivePerformanceService::NearestToSaved() const {
    const std::int64_t saved = Saved().QualitySettings;
    // On a tie the first in the list wins: with levels 5, 3 and 1 and a saved 4, the high preset
    // is taken.
    return *std::ranges::min(settings, {},
                             [saved](const PresetSettings* preset) { return std::abs(saved - preset->qualityLevel); });
}

void AdaptivePerformanceService::Apply(const PresetSettings& preset) {
    // Keeps a pointer, so the preset must be one of the service's own members and not a temporary.
    curGraphicPreset = &preset;
    qualityLevelDebug = preset.qualityLevel;
    World::Get<Graphics>().SetQualityLevel(preset.qualityLevel);
    SetScreenResolution(preset.screenResolutionPercent);
}

void AdaptivePerformanceService::DisableAutoQuality() {
    recordFPS = 0;
    recordFrame = 0;
    autoSettingsRoutine.Stop();
    // Recording has its own handle and is stopped separately.
    recordFPSRoutine.Stop();
}

Routine AdaptivePerformanceService::CheckFrameRate() {
    for (;; ++curCheckFPSIndex) {
        recordFPSRoutine = StartRoutine(RecordFrameRate());
        // Holds the index at the last window: with {5, 10} the windows last 5, 10, 10 and so on.
        curCheckFPSIndex = std::min(curCheckFPSIndex, checkFPSPause.size() - 1);
        co_await Seconds(static_cast<float>(checkFPSPause[curCheckFPSIndex]));
        recordFPSRoutine.Stop();
        // Not a number after a window without samples, which then fails every comparison.
        avgFPS = std::exchange(recordFPS, 0) / static_cast<float>(std::exchange(recordFrame, 0));
        ChooseSettings();
    }
}

Routine AdaptivePerformanceService::RecordFrameRate() {
    while (true) {
        const float frameTime = isRecorded ? Time::UnscaledDeltaTime() : 0;
        // Skips frames that are not to be counted, which also avoids dividing by zero.
        if (frameTime > 0) {
            // Sums the rate of each sampled frame, so the average is one of rates: samples of 0.01
            // s and 0.04 s give (100 + 25) / 2 = 62.5.
            recordFPS += 1 / frameTime;
            ++recordFrame;
        }
        co_await Seconds(frameTime);
    }
}

void AdaptivePerformanceService::ChooseSettings() {
    const auto target = static_cast<float>(targetFPS);
    // With a target of 60 and an offset of 15, an average of 44.9 steps down and exactly 45 does
    // not. The rounding matters for small offsets: 59.6 counts as 60 and stays even at an offset
    // of 0.
    if (std::nearbyint(avgFPS) < target && target - avgFPS > static_cast<float>(setDownSettingsOffset)) {
        // The list runs high, medium, low, so if the levels fall in that order the first match is
        // the next step down, not the lowest. Nothing here steps up again.
        const auto lower = std::ranges::find_if(settings, [this](const PresetSettings* preset) {
            return preset->isAutoChange && preset->qualityLevel < curGraphicPreset->qualityLevel;
        });
        if (lower != settings.end()) {
            Apply(**lower);
            // Raised after Apply, which has already set qualityLevelDebug to the new level.
            OnQualityChangeEvent().Raise(qualityLevelDebug);
        }
    }
    // Written after every window, even without a step, so a saved level between presets is
    // replaced by that of the preset in use.
    Saved().QualitySettings = curGraphicPreset->qualityLevel;
    _saveLoadSystem->Save<AdaptivePerformanceSaveData>(ADAPTIVE_PERFORMANCE);
}

void AdaptivePerformanceInstaller::Describe(Fields& field) { field("adaptivePerformance", adaptivePerformance); }

void AdaptivePerformanceInstaller::InstallBindings(Container& container) {
    // Bound under the interface, through which users can call Initialize but not the settings
    // handlers.
    container.BindInstance<IAdaptivePerformanceService>(adaptivePerformance).NonLazy();
}

}
