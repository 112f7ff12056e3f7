#pragma once

#include <string>
#include <string_view>

#include "Engine/Scene/Transform.h"

namespace Engine {

class Container;

/// Where a copy is put. Without a pose it keeps the original's local one.
struct Placement {
    Ref<Transform> parent{};  // null: the top of the scene
    bool hasPose = false;
    Vector3 position{};  // world space
    Quaternion rotation{};
    Container* container = nullptr;  // injects the copy; null: the scene's
};

/// Copies a prefab's template or a live object with all its children. Only described fields are copied; references
/// within the tree lead into the copy. `OnCreate` and `OnEnable` have run when this returns.
SceneObject& InstantiateObject(const SceneObject& original, const Placement& placement);

namespace Detail {
/// The component of `copy` in the place that `original` has on its own object.
Component& Counterpart(const Component& original, SceneObject& copy);
}

/// `original` is a scene object or a component; the result is its counterpart in the copy.
template <class T>
Ref<T> Instantiate(Ref<T> original, const Placement& placement) {
    if constexpr (std::same_as<T, SceneObject>)
        return InstantiateObject(*original, placement);
    else
        return static_cast<T&>(
            Detail::Counterpart(*original, InstantiateObject(original->GetSceneObject(), placement)));
}

template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {}) {
    return Instantiate(original, Placement{.parent = parent});
}

template <class T>
Ref<T> Instantiate(Ref<T> original, Vector3 position, const Quaternion& rotation, Ref<Transform> parent = {}) {
    return Instantiate(original,
                       Placement{.parent = parent, .hasPose = true, .position = position, .rotation = rotation});
}

/// A copy that is made between frames, at most one a frame, so that many do not stall one.
class BackgroundInstantiation final : public Object {
public:
    Event<> Completed;

    BackgroundInstantiation(Ref<SceneObject> original, Ref<Transform> parent)
        : _original(original), _parent(parent), _needsParent(parent) {}

    /// While false, the copy is held back.
    bool AllowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool isAllowed) { _allowSceneActivation = isAllowed; }
    bool IsDone() const { return _isDone; }
    /// Null until done, and when the original or the parent went away first.
    Ref<SceneObject> Result() const { return _result; }

private:
    friend class Scenes;
    void Run();

    Ref<SceneObject> _original;
    Ref<Transform> _parent;
    bool _needsParent;
    Ref<SceneObject> _result;
    bool _allowSceneActivation = true;
    bool _isDone = false;
};

/// Dropped if the scene is unloaded first.
std::shared_ptr<BackgroundInstantiation> InstantiateInBackground(Ref<SceneObject> original, Ref<Transform> parent = {});

/// An empty, active object.
SceneObject& CreateObject(std::string name, Ref<Transform> parent = {});

/// Destroys an object with its children, or one component, when the frame ends. Null is ignored.
void Destroy(Ref<Object> objectOrComponent);

/// Moves the object to the top and lets it outlive scene loads.
void KeepAcrossScenes(SceneObject& object);

/// The first active object of that name, or null.
Ref<SceneObject> FindObject(std::string_view name);

/// The hidden parents of the scene's top objects and of those kept across scenes.
std::array<SceneObject*, 2> LiveRoots();

/// Every component of that type on active objects, in the order of the hierarchy. Walks the whole scene.
template <class T>
std::vector<Ref<T>> FindComponents(bool includeInactive = false) {
    std::vector<Ref<T>> found;
    for (const SceneObject* root : LiveRoots())
        for (const Ref<T>& component : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(component);
    return found;
}

template <class T>
Ref<T> FindComponent(bool includeInactive = false) {
    for (const SceneObject* root : LiveRoots())
        if (const Ref<T> component = root->GetComponentInChildren<T>(includeInactive)) return component;
    return nullptr;
}

/// How the platform's side calls back: offers the message to the components of the object of that name, and logs an
/// error when none takes it.
void SendMessage(std::string_view objectName, std::string_view message, std::string_view argument);

}
