#pragma once

#include "Engine/Injection/Installer.h"

namespace Kestrune::Infrastructure::StateMachine::Application {
class ApplicationStateMachine;
}
namespace Kestrune::SceneFader {
class SceneFaderController;
}

namespace Kestrune::Modules::Levels {

/// The one way to load the game scene afresh. Which level it then plays is the game's business.
class ILevelsService {
public:
    /// For games that announce their loads; this service does not raise it.
    Engine::Event<> StartedLoadingLevel;

    virtual void LoadMainLevel() = 0;

protected:
    ~ILevelsService() = default;
};

class LevelsService final : public Engine::Object, public ILevelsService {
    using ApplicationStateMachine = Infrastructure::StateMachine::Application::ApplicationStateMachine;

public:
    Engine::Action OnProressChanged;

    explicit LevelsService(Engine::Ref<ApplicationStateMachine> machine) : _applicationStateMachine(machine) {}

    /// The game scene is the last of the build list.
    static int MainLevelIndex();
    void LoadMainLevel() override;

private:
    Engine::Ref<ApplicationStateMachine> _applicationStateMachine;
};

class LevelsServiceInstaller final : public Engine::Installer {
    void Describe(Engine::Fields& field) override;
    void InstallBindings(Engine::Container& container) override;

    Engine::Ref<SceneFader::SceneFaderController> _sceneFaderController;
};

}
