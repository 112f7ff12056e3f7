/*
 * Offers the game's operations on live objects as short sequences of `SceneGraph` and `Scenes`
 * calls. New objects are built while unreleased and then released, which is when their components
 * wake. Destruction is only marked here, and background copies are queued in `Scenes`. Searches by
 * name walk the scene's tree first and then the kept one.
 */
#include "Engine/Scene/Instantiate.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/Scenes.h"

namespace Engine {
namespace {

Transform& OrSceneRoot(Ref<Transform> parent) { return parent ? *parent : World::Get<SceneGraph>().SceneRoot(); }

SceneObject* FindBelow(const Transform& parent, std::string_view name) {
    for (const Transform* child : parent.Children()) {
        SceneObject& object = child->GetSceneObject();
        // Nothing below an inactive object is active, so the whole branch is skipped. The walk
        // goes down before it goes on: a match under the first child wins over the second child
        // itself.
        if (!object.IsActiveInHierarchy()) continue;
        if (object.Name() == name) return &object;
        if (SceneObject* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}

SceneObject& InstantiateObject(const SceneObject& original, const Placement& placement) {
    SceneObject* const copy = &World::Get<SceneGraph>().Copy(original, OrSceneRoot(placement.parent));
    // The pose is set before the release, so that `OnCreate` already sees the copy in its place.
    if (placement.hasPose) copy->GetTransform().SetPositionAndRotation(placement.position, placement.rotation);
    Scenes::InjectAndRelease({&copy, 1},
                             placement.container ? *placement.container : World::Get<Scenes>().CurrentContainer());
    return *copy;
}

Component& Detail::Counterpart(const Component& original, SceneObject& copy) {
    // `SceneGraph::CopyTree` attaches twins in the original's order, so places match: the third
    // component here has place 2, and its twin is `Components()[2]`.
    const auto siblings = original.GetSceneObject().Components();
    const auto place = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get);
    return *copy.Components()[static_cast<std::size_t>(place - siblings.begin())];
}

void BackgroundInstantiation::Run() {
    _isDone = true;
    // `_needsParent` tells a parent that has gone from one never given; without it the copy would
    // land at the top of the scene. In this case the operation is done with a null result, and
    // `Completed` is not raised.
    if (!_original || (_needsParent && !_parent)) return;
    _result = Instantiate(_original, _parent);
    Completed.Raise();
}

std::shared_ptr<BackgroundInstantiation> InstantiateInBackground(Ref<SceneObject> original, Ref<Transform> parent) {
    auto operation = std::make_shared<BackgroundInstantiation>(original, parent);
    World::Get<Scenes>().Enqueue(operation);
    return operation;
}

SceneObject& CreateObject(std::string name, Ref<Transform> parent) {
    auto& graph = World::Get<SceneGraph>();
    SceneObject* const object = &graph.Create(std::make_unique<Transform>(), &OrSceneRoot(parent));
    object->SetName(std::move(name));
    // Until this the object counts as inactive, and components added to it would not be created.
    graph.Release({&object, 1});
    return *object;
}

void Destroy(Ref<Object> objectOrComponent) { World::Get<SceneGraph>().MarkForDestruction(objectOrComponent); }

void KeepAcrossScenes(SceneObject& object) { object.GetTransform().SetParent(World::Get<SceneGraph>().KeptRoot()); }

std::array<SceneObject*, 2> LiveRoots() {
    const auto& graph = World::Get<SceneGraph>();
    return {&graph.SceneRoot().GetSceneObject(), &graph.KeptRoot().GetSceneObject()};
}

Ref<SceneObject> FindObject(std::string_view name) {
    for (const SceneObject* root : LiveRoots())
        if (SceneObject* found = FindBelow(root->GetTransform(), name)) return found;
    return nullptr;
}

void SendMessage(std::string_view objectName, std::string_view message, std::string_view argument) {
    bool isTaken = false;
    // Each component is offered the message, even after one has taken it. One that throws counts
    // as a taker, so its failure is not also reported as an unknown message.
    if (const Ref<SceneObject> object = FindObject(objectName))
        for (const Ref<Component>& component : object->GetComponents<Component>())
            if (!Guarded([&] { isTaken |= component->OnMessage(message, argument); })) isTaken = true;
    if (!isTaken) Log::Error("SendMessage: Nothing on '{}' takes '{}'.", objectName, message);
}

}
