#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Transform.h"

namespace Engine {

/// Owns every scene object, under three hidden roots: the loaded scene, what outlives scene loads, and the prefabs'
/// templates. It builds, copies, activates and destroys object trees for the rest of the engine; games use
/// Instantiate.h and `Scenes`.
class SceneGraph final : public Object {
public:
    SceneGraph();

    Transform& SceneRoot() const { return *_sceneRoot; }
    Transform& KeptRoot() const { return *_keptRoot; }
    Transform& TemplatesRoot() const { return *_templatesRoot; }
    Transform& RootAbove(const Transform& transform) const;
    std::size_t ObjectCount() const { return _objects.size(); }

    /// A new object that gets no calls until it is released.
    SceneObject& Create(std::unique_ptr<Transform> transform, Transform* parent);
    Component& Attach(SceneObject& object, std::unique_ptr<Component> component);
    /// A copy of the tree, not yet released. References within the tree lead into the copy.
    SceneObject& Copy(const SceneObject& original, Transform& parent);
    /// Lets finished trees come to life, all together.
    void Release(std::span<SceneObject* const> roots);
    /// Passes a change of activity down the tree and makes the life-cycle calls.
    void RefreshActive(SceneObject& object);

    void MarkForDestruction(Ref<Object> objectOrComponent) { _marked.push_back(objectOrComponent); }
    void DestroyMarked();
    void DestroyNow(SceneObject& object);
    void DestroyChildren(Transform& root);
    void DestroyEverything();

private:
    using CopyPairs = std::vector<std::pair<const Object*, Object*>>;

    SceneObject& CopyTree(const SceneObject& original, Transform& parent, CopyPairs& pairs);
    void SpreadActive(SceneObject& object);
    void CatchUpFrom(std::size_t first);
    void EndTree(SceneObject& object);
    void Free(SceneObject& object);
    static void MarkReleased(SceneObject& object, bool isReleased);

    std::vector<std::unique_ptr<SceneObject>> _objects;
    Transform* _sceneRoot;
    Transform* _keptRoot;
    Transform* _templatesRoot;
    std::vector<Ref<Component>> _changed;  // a stack: activations nest
    std::vector<Ref<Object>> _marked;
    std::uint64_t _createdComponents = 0;
};

}
