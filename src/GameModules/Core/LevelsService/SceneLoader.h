#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"

namespace Kestrune::SceneFader {
class SceneFaderController;
}

/// Loads scenes behind the loading cover. A failed load ends its routine and leaves the cover up.
class SceneLoader final : public Engine::Object {
public:
    /// The cover is up and the old scene is still there.
    Engine::Event<> OnLevelStartLoading;
    /// The new scene's objects have been created.
    Engine::Event<> OnLevelLoaded;
    int levelsCount = 0;

    explicit SceneLoader(Engine::Ref<Kestrune::SceneFader::SceneFaderController> fader)
        : _sceneFaderController(fader) {}

    /// Counts the scenes after the boot scene into `levelsCount`.
    void Initialize();
    /// The build index of the scene loaded last.
    int CurrentScene() const { return _currentScene; }

    /// Returns when the cover has been told to hide.
    Engine::Routine LoadScene(int sceneId);
    Engine::Routine UnloadScenes();

private:
    Engine::Ref<Kestrune::SceneFader::SceneFaderController> _sceneFaderController;
    int _currentScene = 0;
};
