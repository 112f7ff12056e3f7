#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class Component;
class Transform;

/// A named node of the scene, which owns its components; the first is its `Transform`. The scene owns the object, and
/// everything else holds a `Ref`. See Instantiate.h for making and destroying them.
class SceneObject final : public Object {
public:
    SceneObject();
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down, for messages.
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    /// An index into the project's layers; see `LayerMask`.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    /// Itself and all its parents are active.
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    /// The life-cycle calls are made before this returns.
    void SetActive(bool isActive);

    Transform& GetTransform() const { return *_transform; }
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    template <class T>
    T& AddComponent() {
        auto component = std::make_unique<T>();
        T& added = *component;
        AddAndWake(std::move(component));
        return added;
    }

    // `T` is a component class or an interface. The searches begin with this object and go depth first.
    template <class T>
    Ref<T> GetComponent() const {
        return First<T>(Scope::Self);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return First<T>(Scope::Parents);
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(includeInactive ? Scope::AllChildren : Scope::ActiveChildren);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return All<T>(Scope::Self);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(includeInactive ? Scope::AllChildren : Scope::ActiveChildren);
    }

private:
    friend class SceneGraph;
    friend class Transform;

    enum class Scope { Self, Parents, ActiveChildren, AllChildren };

    /// Offers components to `visit` until it returns true.
    bool Search(Scope scope, const std::function<bool(Object&)>& visit) const;

    template <class T>
    Ref<T> First(Scope scope) const {
        T* found = nullptr;
        Search(scope, [&found](Object& component) { return (found = dynamic_cast<T*>(&component)) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> All(Scope scope) const {
        std::vector<Ref<T>> found;
        Search(scope, [&found](Object& component) {
            if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
            return false;
        });
        return found;
    }

    void AddAndWake(std::unique_ptr<Component> component);

    std::string _name;
    std::string _tag;
    int _layer = 0;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::size_t _indexInGraph = 0;
    bool _isActiveSelf = true;
    bool _isActiveInHierarchy = false;
    bool _isReleased = false;  // false while it is being built, and again while it is being destroyed
};

}
