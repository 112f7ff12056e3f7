/*
 * Brings the application prefab and then one scene at a time to life, and swaps scenes between
 * frames. Routines only queue a request and wait; `RunBackgroundWork` carries it out and hands
 * back any failure. Whatever is built passes through `Open`, which binds, injects, releases and
 * initializes in that order. Application objects live under a root of their own, so unloading a
 * scene leaves them alone.
 */
#include "Engine/Scene/Scenes.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Data/Assets.h"
#include "Engine/Data/TypeRegistry.h"
#include "Engine/Injection/Installer.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/SceneReader.h"

namespace Engine {

void ProjectSettings::Describe(Fields& field) {
    field("application", application);
    field("scenes", scenes);
    field("layers", layers);
    if (layers.size() > 32) throw DataError("more than 32 layers");
}

Scenes::Scenes() { Assets::ReadInto(_project, "Project.json"); }

// `LoadAsync` calls this before its routine exists, so a bad index throws straight at the caller.
const std::string& Scenes::PathOf(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= BuildCount())
        throw std::out_of_range(fmt::format("The build list has no scene {}", buildIndex));
    return _project.scenes[static_cast<std::size_t>(buildIndex)];
}

void Scenes::StartApplication() {
    SceneReader reader(World::Get<SceneGraph>().KeptRoot());
    reader.BuildPrefab(World::Get<Assets>().Document(_project.application), _project.application);
    Open(reader.ReadFields(), _applicationContainer);
}

void Scenes::LoadNow(const std::string& path) {
    // Fetched before unloading, so if this throws the current scene stays. An error after `Unload`
    // leaves no scene loaded.
    const Json& document = World::Get<Assets>().Document(path);
    Unload();
    SceneReader reader(World::Get<SceneGraph>().SceneRoot());
    reader.BuildScene(document, path);
    const std::vector<SceneObject*> roots = reader.ReadFields();
    _loadedPath = path;
    _sceneContainer = std::make_unique<Container>(&_applicationContainer);
    Open(roots, *_sceneContainer);
    SceneLoaded.Raise();
}

SceneObject& Scenes::Spawn(const Json& prefab, std::string_view nameInErrors) {
    // Kept, since data assets written in place are known by the address of their JSON.
    const Json& document = *_spawnedDocuments.emplace_back(std::make_unique<const Json>(prefab));
    SceneReader reader(World::Get<SceneGraph>().SceneRoot());
    SceneObject& root = reader.BuildPrefab(document, nameInErrors);
    Open(reader.ReadFields(), CurrentContainer());
    return root;
}

void Scenes::Unload() {
    auto& graph = World::Get<SceneGraph>();
    // The objects go before the container that they were injected from.
    graph.DestroyChildren(graph.SceneRoot());
    _instantiations.clear();
    _sceneContainer.reset();
    _loadedPath.clear();
}

// Bindings from all the roots are in place before a service is created, and inactive installers
// count too. Services are initialized last, when the objects have been injected and released.
void Scenes::Open(std::span<SceneObject* const> roots, Container& container) {
    for (const SceneObject* root : roots)
        for (const Ref<Installer>& installer : root->GetComponentsInChildren<Installer>(true))
            Guarded([&] { installer->InstallBindings(container); });
    container.CreateEagerServices();
    InjectAndRelease(roots, container);
    container.InitializeServices();
}

void Scenes::Inject(Component& component, Container& container) {
    const auto* type = World::Get<TypeRegistry>().Find(typeid(component));
    if (!type || !type->inject) return;
    try {
        type->inject(component, container);
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception, fmt::format("Injecting {} on '{}': {}", type->name,
                                                    component.GetSceneObject().Path(), error.what()));
    }
}

// Injection is finished for all the roots before one is released, so life-cycle calls never meet a
// component still waiting for its turn.
void Scenes::InjectAndRelease(std::span<SceneObject* const> roots, Container& container) {
    for (const SceneObject* root : roots)
        for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(true))
            Inject(*component, container);
    World::Get<SceneGraph>().Release(roots);
}

Routine Scenes::Change(std::string path) {
    // The routine holds its own share of the request, which has to last after the queue is
    // emptied.
    const auto request = _requests.emplace_back(std::make_shared<Request>(std::move(path)));
    while (!request->isDone) co_await NextFrame();
    if (request->failure) std::rethrow_exception(request->failure);
}

void Scenes::RunBackgroundWork() {
    // The queue is taken away first, so requests made while loading wait for the next call and
    // cannot disturb this loop.
    for (const auto& request : std::exchange(_requests, {})) {
        try {
            request->path.empty() ? Unload() : LoadNow(request->path);
        } catch (...) {
            request->failure = std::current_exception();
        }
        request->isDone = true;
    }

    // At most one operation runs in each call. Those not yet allowed are passed over, and a scene
    // change above has already dropped the ones queued before it.
    const auto next = std::ranges::find_if(_instantiations, &BackgroundInstantiation::AllowSceneActivation);
    if (next == _instantiations.end()) return;
    const std::shared_ptr<BackgroundInstantiation> operation = std::move(*next);
    _instantiations.erase(next);
    Guarded([&] { operation->Run(); });
}

}
