/*
 * Swaps scenes while the loading cover hides the change: raise the cover, wait until it is shown,
 * load, and lower it. Listeners are told before the load and after it.
 */
#include "GameModules/Core/LevelsService/SceneLoader.h"

#include "Engine/Core/World.h"
#include "Engine/Scene/Scenes.h"
#include "GameModules/Core/SceneFader/SceneFaderController.h"

using namespace Engine;

// With four scenes in the build this is 3.
void SceneLoader::Initialize() { levelsCount = World::Get<Scenes>().BuildCount() - 1; }

Routine SceneLoader::LoadScene(int sceneId) {
    const bool wasShown = _sceneFaderController->Shown();
    _sceneFaderController->Show();
    co_await NextFrame();
    // A cover in the last frame of its hiding counted as shown, and has ignored the request.
    if (wasShown) _sceneFaderController->Show();
    while (!_sceneFaderController->Shown()) co_await NextFrame();

    OnLevelStartLoading.Raise();
    co_await World::Get<Scenes>().LoadAsync(sceneId);
    // Set before `OnLevelLoaded`, so its listeners read the new index; a load that fails leaves
    // the old one.
    _currentScene = sceneId;
    OnLevelLoaded.Raise();
    _sceneFaderController->Hide();
}

Routine SceneLoader::UnloadScenes() {
    auto& scenes = World::Get<Scenes>();
    for (int i = 0; i < scenes.LoadedCount(); ++i) co_await scenes.UnloadAsync();
}
