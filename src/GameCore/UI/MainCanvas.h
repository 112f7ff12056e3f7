#pragma once

#include <string>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tires {
class Tire;
}

namespace Tolvane2::UI {

class CutsceneCanvas;
class EndScreen;
class JoystickInput;

/// The hub of the game scene's screen: it holds the panels, wires them to the tire and the launcher, and switches the
/// steering on and off with the run. There is no stack of panels; each shows and hides itself.
class MainCanvas final : public Engine::Component {
public:
    void Construct(Engine::Ref<Kestrune::Modules::GameResources::IGameResourcesService> resourcesService,
                   Engine::Ref<Audio::IGlobalAudioPlayer> audioPlayer,
                   Engine::Ref<Core::AnalyticsAndAdvertisement::IGameAds> gameAds,
                   Engine::Ref<CameraStuff::ICameraController> cameraController, Engine::Ref<Tires::Tire> mainTire,
                   Engine::Ref<Level::ITireRevive> tireRevive, Engine::Ref<Level::TireLauncher> tireLauncher,
                   Engine::Ref<Tires::Properties::ITireIncomeService> incomeService);
    /// The scene's last step, so that a run's income is paid before its end screen opens.
    void Initialize();

    Engine::Ref<UpgradeButtons::TireSetupButtons> GetTireSetupButtons() const { return _tireSetupButtons; }
    Engine::Ref<EndScreen> GetEndScreen() const { return _endScreen; }
    Engine::Ref<JoystickInput> InputCanvas() const { return _inputCanvas; }
    Engine::Ref<DynamicVelocityLabels::DynamicTireLabels> GetDynamicTireLabels() const { return _dynamicTireLabels; }
    Engine::Ref<LevelProgress::TireRoadProgress> RoadProgress() const { return _roadProgress; }
    Engine::Ref<Offers::OfferDisplays> GetOfferDisplays() const { return _offerDisplays; }
    Engine::Ref<SpentResources::MovingDisplaysScreen> GetMovingDisplaysScreen() const { return _movingDisplaysScreen; }
    Engine::Ref<CutsceneCanvas> GetCutsceneCanvas() const { return _cutsceneCanvas; }

    /// Steering off, upgrade cards on.
    void ShowTireSetup();

    // To the canvas's units, measured from its middle. Depth is ignored, so a point behind the camera has a place too.
    Engine::Vector2 ConvertWorldPositionToCanvas(Engine::Vector3 worldPoint) const;
    Engine::Vector2 ConvertScreenPositionToCanvas(Engine::Vector2 screenPoint) const;
    Engine::Vector2 ConvertViewportPositionToCanvas(Engine::Vector2 viewportPoint) const;

private:
    void Describe(Engine::Fields& field) override;
    void FollowRun();
    void InitializeMenus();
    void ShowOverScreen(const std::string& message, bool reachedNewChunk);
    void LaunchTire();
    void ActivateGameplayUI();

    Engine::Ref<Engine::RectTransform> _canvasRect;
    Engine::Ref<Engine::Button> _openSettingsButton;
    Engine::Ref<Fenwarrow::UI::CharacterUI::HoldButton> _openQaConsole;
    Engine::Ref<Settings::SettingsScreen> _settingsScreen;
    Engine::Ref<Kestrune::DeveloperUtilities::QAConsole> _qaConsole;
    Engine::Ref<EndScreen> _endScreen;
    std::string _loseText = "OUT OF ENERGY";
    std::string _winText = "LEVEL COMPLETED";
    Engine::Ref<UpgradeButtons::TireSetupButtons> _tireSetupButtons;
    Engine::Ref<JoystickInput> _inputCanvas;
    Engine::Ref<DynamicVelocityLabels::DynamicTireLabels> _dynamicTireLabels;
    Engine::Ref<LevelProgress::TireRoadProgress> _roadProgress;
    Engine::Ref<Offers::OfferDisplays> _offerDisplays;
    Engine::Ref<SpentResources::MovingDisplaysScreen> _movingDisplaysScreen;
    Engine::Ref<CutsceneCanvas> _cutsceneCanvas;

    Engine::Ref<CameraStuff::ICameraController> _cameraController;
    Engine::Ref<Audio::IGlobalAudioPlayer> _audioPlayer;
    Engine::Ref<Tires::Tire> _mainTire;
    Engine::Ref<Level::ITireRevive> _tireRevive;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
    Engine::Ref<Tires::Properties::ITireIncomeService> _incomeService;
};

}
