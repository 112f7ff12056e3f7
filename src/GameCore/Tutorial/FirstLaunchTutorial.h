#pragma once

#include "Engine/Scene/Component.h"
#include "GameCore/Forward.h"

namespace Tolvane2::Tutorial {

class FirstLaunchMotorcycles;
class IntroCutscene;

/// Until the tire has run out of energy once, the scene opens with the intro instead of the ramp, and launches the tire
/// by itself, on a shortened life, behind the riders of the intro.
class FirstLaunchTutorial final : public Engine::Component {
public:
    void Construct(Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> saveLoadSystem,
                   Engine::Ref<CameraStuff::ICameraController> cameraController, Engine::Ref<UI::IGameInput> gameInput,
                   Engine::Ref<Tires::Tire> tire, Engine::Ref<Level::TireLauncher> tireLauncher,
                   Engine::Ref<Level::Road::IRoadProgression> roadProgression, Engine::Ref<UI::MainCanvas> mainCanvas);

private:
    void Describe(Engine::Fields& field) override;
    void OnStart() override;
    void StartCutsceneAndTutorial();
    void OnCutsceneEnded();

    float _tireLaunchVelocityMagnitude = 15;  // metres per second
    float _tireLifeMultiplier = 0.5f;
    Engine::Ref<Engine::Transform> _tireStartPoint;  // where the hidden tire waits
    Engine::Ref<Engine::VirtualCamera> _startCamera;
    float _toGameplayTransition = 1;  // seconds
    Engine::Ref<IntroCutscene> _cutscene;
    Engine::Ref<FirstLaunchMotorcycles> _motorcyclesLauncher;

    Engine::Ref<Kestrune::Modules::SaveLoadSystem::ISaveLoadSystem> _saveLoadSystem;
    Engine::Ref<CameraStuff::ICameraController> _cameraController;
    Engine::Ref<UI::IGameInput> _gameInput;
    Engine::Ref<Tires::Tire> _tire;
    Engine::Ref<Level::TireLauncher> _tireLauncher;
    Engine::Ref<Level::Road::IRoadProgression> _roadProgression;
    Engine::Ref<UI::MainCanvas> _mainCanvas;
};

}
