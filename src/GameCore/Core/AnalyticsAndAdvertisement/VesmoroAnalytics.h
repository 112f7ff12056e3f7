#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Core/AnalyticsAndAdvertisement/IGameAnalytics.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Core::AnalyticsAndAdvertisement {

/// Turns runs into the SDK's level events, in the application context. A "level" here is a chunk group, counted from 1
/// over the whole life of the install; the count goes on while the SDK is not ready.
class VesmoroAnalytics final : public Engine::Component, public IGameAnalytics {
public:
    static constexpr int START_LEVEL_INDEX = 1;

    void Construct(Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem) {
        _saveLoadSystem = saveLoadSystem;
    }

    static bool Active();
    void BindToCurrentLevel(Engine::Ref<Level::Chunks::ILevelDataProvider> levelDataProvider,
                            Engine::Ref<Level::Road::IRoadProgression> roadProgression,
                            Engine::Ref<Level::TireLauncher> tireLauncher,
                            Engine::Ref<Level::TireRevive> tireRevive) override;
    void InvokeCustomEvent(std::string_view eventName, std::string_view context) override;
    void LoadSavedData() override;

private:
    void OnLevelStarted();
    void OnLevelCompleted();
    void OnLevelFailed();
    std::string GetCurrentContext(bool isCompleted) const;
    void Save();

    Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<Level::Chunks::ILevelDataProvider> _levelDataProvider;
    Engine::Ref<Level::Road::IRoadProgression> _roadProgression;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
    Engine::Ref<Level::TireRevive> _tireRevive;
    bool _loggedLoadTime = false;
    int _currentLevel = START_LEVEL_INDEX;
    bool _startLevelInvoked = false;
};

}
