#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Data/Json.h"
#include "Engine/Injection/Container.h"
#include "Engine/Scene/Instantiate.h"

namespace Engine {

/// The content of Project.json.
struct ProjectSettings {
    std::string application;          // the prefab with the application-wide installers
    std::vector<std::string> scenes;  // the build list
    std::vector<std::string> layers;

    void Describe(Fields& field);
};

/// Loads one scene at a time, each with an injection container under the application's.
class Scenes final : public Object {
public:
    /// A scene's objects have been created and enabled.
    Event<> SceneLoaded;

    Scenes();

    const ProjectSettings& Project() const { return _project; }
    int BuildCount() const { return static_cast<int>(_project.scenes.size()); }
    const std::string& PathOf(int buildIndex) const;
    /// Empty when no scene is loaded.
    const std::string& LoadedPath() const { return _loadedPath; }
    int LoadedCount() const { return _loadedPath.empty() ? 0 : 1; }

    /// Replaces the loaded scene when this frame ends, and returns in the next. A failure is thrown into the routine.
    Routine LoadAsync(int buildIndex) { return Change(PathOf(buildIndex)); }
    Routine UnloadAsync() { return Change(""); }

    Container& ApplicationContainer() { return _applicationContainer; }
    /// The loaded scene's container, else the application's.
    Container& CurrentContainer() { return _sceneContainer ? *_sceneContainer : _applicationContainer; }

    // For the world, tools and tests; never from inside a frame.
    void StartApplication();
    void LoadNow(const std::string& path);
    /// Adds an object tree from the JSON of a prefab, running its installers on the current container.
    SceneObject& Spawn(const Json& prefab, std::string_view nameInErrors);
    void RunBackgroundWork();

    // For the functions of Instantiate.h.
    static void Inject(Component& component, Container& container);
    static void InjectAndRelease(std::span<SceneObject* const> roots, Container& container);
    void Enqueue(std::shared_ptr<BackgroundInstantiation> operation) {
        _instantiations.push_back(std::move(operation));
    }

private:
    struct Request {
        std::string path;
        bool isDone = false;
        std::exception_ptr failure{};
    };

    Routine Change(std::string path);
    void Unload();
    static void Open(std::span<SceneObject* const> roots, Container& container);

    ProjectSettings _project;
    Container _applicationContainer;
    std::unique_ptr<Container> _sceneContainer;
    std::string _loadedPath;
    std::vector<std::shared_ptr<Request>> _requests;
    std::vector<std::shared_ptr<BackgroundInstantiation>> _instantiations;
    std::vector<std::unique_ptr<const Json>> _spawnedDocuments;
};

}
