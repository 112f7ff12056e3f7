/*
 * Builds object trees unreleased, wakes them in batches and takes them down in two steps. Activity
 * flows from parent to child: `SpreadActive` updates the flags and collects the components
 * affected, and only then does `CatchUpFrom` call them, so that they see a finished tree.
 * Destruction likewise first ends a whole tree with `EndTree` and then frees it. Life-cycle calls
 * can re-enter nearly all of this, so the loops around them use indices and not iterators.
 */
#include "Engine/Scene/SceneGraph.h"

#include "Engine/Core/World.h"
#include "Engine/Data/Fields.h"
#include "Engine/Data/TypeRegistry.h"

namespace Engine {
namespace {

template <class T>
std::unique_ptr<T> MakeAnother(const T& original) {
    if (typeid(original) == typeid(Transform)) return std::make_unique<Transform>();
    const auto* type = World::Get<TypeRegistry>().Find(typeid(original));
    if (!type) throw std::logic_error(TypeName(typeid(original)) + " cannot be copied: it is not registered");
    return std::unique_ptr<T>(static_cast<T*>(type->create().release()));
}

}

SceneGraph::SceneGraph() {
    for (Transform** root : {&_sceneRoot, &_keptRoot, &_templatesRoot}) {
        SceneObject& object = Create(std::make_unique<Transform>(), nullptr);
        // The templates' root stays inactive, which keeps everything below it asleep even when
        // released.
        object._isActiveInHierarchy = root != &_templatesRoot;
        *root = object._transform;
    }
    _changed.reserve(1024);
}

Transform& SceneGraph::RootAbove(const Transform& transform) const {
    return transform._parent ? RootAbove(*transform._parent) : const_cast<Transform&>(transform);
}

SceneObject& SceneGraph::Create(std::unique_ptr<Transform> transform, Transform* parent) {
    SceneObject& object = *_objects.emplace_back(std::make_unique<SceneObject>());
    object._indexInGraph = _objects.size() - 1;
    object._transform = transform.get();
    Attach(object, std::move(transform));
    object._transform->Relink(parent);
    return object;
}

Component& SceneGraph::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    component->_object = &object;
    component->_creationOrder = ++_createdComponents;
    // A transform wants no per-frame calls, so `Enlist` puts it on no list.
    if (component.get() == object._transform) component->_wantedCalls = 0;
    return *object._components.emplace_back(std::move(component));
}

SceneObject& SceneGraph::Copy(const SceneObject& original, Transform& parent) {
    // `CopyTree` would come upon the growing copy among the original's children and never end.
    if (parent.IsChildOf(*original._transform))
        throw std::logic_error("'" + original._name + "' cannot hold its own copy");
    CopyPairs pairs;
    SceneObject& root = CopyTree(original, parent, pairs);
    // Fields are copied only when all twins exist, since a reference may lead to any object or
    // component in the tree, even a later one.
    CopyMap copies(pairs.size());
    for (const auto& [from, to] : pairs) copies.emplace(from->GetHandle().Slot(), to);
    for (const auto& [from, to] : pairs) Record(*to).CopyFrom(*from, copies);
    return root;
}

SceneObject& SceneGraph::CopyTree(const SceneObject& original, Transform& parent, CopyPairs& pairs) {
    const Transform& pose = *original._transform;
    SceneObject& copy = Create(MakeAnother(pose), &parent);
    copy._name = original._name;
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._isActiveSelf = original._isActiveSelf;
    copy._transform->SetLocalPosition(pose._localPosition);
    copy._transform->SetLocalRotation(pose._localRotation);
    copy._transform->SetLocalScale(pose._localScale);
    pairs.emplace_back(&original, &copy);
    for (const auto& component : original._components) {
        // `Create` has already attached the copy's transform, so it is paired and not attached
        // again.
        Component& twin = component.get() == &pose ? *copy._transform : Attach(copy, MakeAnother(*component));
        twin._isEnabled = component->_isEnabled;
        pairs.emplace_back(component.get(), &twin);
    }
    for (const Transform* child : pose._children) CopyTree(child->GetSceneObject(), *copy._transform, pairs);
    return copy;
}

void SceneGraph::Release(std::span<SceneObject* const> roots) {
    const std::size_t first = _changed.size();
    // Each step covers all the trees before the next begins, so components of one tree find the
    // others active when they wake.
    for (SceneObject* root : roots) MarkReleased(*root, true);
    for (SceneObject* root : roots) SpreadActive(*root);
    CatchUpFrom(first);
}

void SceneGraph::MarkReleased(SceneObject& object, bool isReleased) {
    object._isReleased = isReleased;
    for (Transform* child : object._transform->_children) MarkReleased(child->GetSceneObject(), isReleased);
}

void SceneGraph::RefreshActive(SceneObject& object) {
    const std::size_t first = _changed.size();
    SpreadActive(object);
    CatchUpFrom(first);
}

void SceneGraph::SpreadActive(SceneObject& object) {
    const bool isActive =
        object._isActiveSelf && object._isReleased && object._transform->_parent->GetSceneObject()._isActiveInHierarchy;
    // What lies below depends on this flag and its own, so if this one stays the same, the rest
    // does too. Activating a child of an inactive parent stops here.
    if (std::exchange(object._isActiveInHierarchy, isActive) == isActive) return;
    for (const auto& component : object._components) _changed.emplace_back(*component);
    for (Transform* child : object._transform->_children) SpreadActive(child->GetSceneObject());
}

void SceneGraph::CatchUpFrom(std::size_t first) {
    const std::size_t end = _changed.size();
    // Engine components go first. A nested activation pushes its entries above `end` and removes
    // them before it returns, so this range stays as it was.
    for (const bool engineComponents : {true, false})
        for (std::size_t i = first; i < end; ++i)
            if (Component* component = _changed[i].Get();
                component && component->IsEngineComponent() == engineComponents)
                component->CatchUp();
    _changed.resize(first);
}

void SceneGraph::DestroyMarked() {
    for (std::size_t i = 0; i < _marked.size(); ++i) {  // `OnDestroy` may mark more
        // Copied, because marking more may move the storage. An object marked twice is gone by its
        // second turn and is passed over.
        const Ref<Object> marked = _marked[i];
        if (const auto object = marked.As<SceneObject>()) {
            DestroyNow(*object);
        } else if (const auto component = marked.As<Component>(); component && !marked.As<Transform>()) {
            // `End` comes before the removal, so `OnDestroy` still finds the component on its
            // object.
            component->End();
            std::erase_if(component->_object->_components,
                          [target = component.Get()](const auto& c) { return c.get() == target; });
        }
    }
    _marked.clear();
}

void SceneGraph::DestroyNow(SceneObject& object) {
    EndTree(object);
    Free(object);
}

void SceneGraph::DestroyChildren(Transform& root) {
    // All children are ended before the first is freed, so an `OnDestroy` can still reach its
    // neighbours. `DestroyNow` ends them again without effect.
    for (std::size_t i = 0; i < root._children.size(); ++i) EndTree(root._children[i]->GetSceneObject());
    while (!root._children.empty()) DestroyNow(root._children.back()->GetSceneObject());
}

void SceneGraph::DestroyEverything() {
    for (Transform* root : {_sceneRoot, _keptRoot, _templatesRoot}) DestroyChildren(*root);
}

void SceneGraph::EndTree(SceneObject& object) {
    // Cleared first, so that what the following calls add to this object does not wake.
    object._isReleased = false;
    object._isActiveInHierarchy = false;
    for (std::size_t i = object._components.size(); i-- > 0;) object._components[i]->End();
    const std::vector<Transform*>& children = object._transform->_children;
    for (std::size_t i = 0; i < children.size(); ++i) EndTree(children[i]->GetSceneObject());
}

void SceneGraph::Free(SceneObject& object) {
    // Those that `EndTree` missed because an `OnDestroy` moved or made them.
    for (std::size_t i = object._components.size(); i-- > 0;) object._components[i]->End();
    Transform& transform = *object._transform;
    while (!transform._children.empty()) Free(transform._children.back()->GetSceneObject());
    // Leaving the parent's list is also what lets the loops over `_children.back()` come to an
    // end.
    transform.Relink(nullptr);

    const std::size_t index = object._indexInGraph;
    // The last object fills the gap, which spares moving the others: freeing index 2 of 5 puts
    // object 4 at 2 and corrects its index. The freed object is destroyed only after the list is
    // whole again.
    std::swap(_objects[index], _objects.back());
    _objects[index]->_indexInGraph = index;
    const std::unique_ptr<SceneObject> freed = std::move(_objects.back());
    _objects.pop_back();
}

}
