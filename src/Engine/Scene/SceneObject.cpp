/*
 * Holds an object's components and answers searches through them, up or down the tree. Changes of
 * activity go to `SceneGraph`, which spreads them to the children.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Core/World.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

SceneObject::SceneObject() = default;

SceneObject::~SceneObject() {
    while (!_components.empty()) _components.pop_back();  // the transform last
}

std::string SceneObject::Path() const {
    const Transform* parent = _transform->Parent();
    return parent ? parent->GetSceneObject().Path() + '/' + _name : _name;
}

void SceneObject::SetActive(bool isActive) {
    // Setting the same value again costs nothing and causes no calls.
    if (std::exchange(_isActiveSelf, isActive) != isActive) World::Get<SceneGraph>().RefreshActive(*this);
}

// Stops at the first component for which `visit` returns true. A visitor that wants them all
// returns false.
bool SceneObject::Search(Scope scope, const std::function<bool(Object&)>& visit) const {
    for (const auto& component : _components)
        if (visit(*component)) return true;
    if (scope == Scope::Self) return false;
    if (scope == Scope::Parents)
        return _transform->Parent() && _transform->Parent()->GetSceneObject().Search(scope, visit);
    return std::ranges::any_of(_transform->Children(), [&](const Transform* child) {
        const SceneObject& object = child->GetSceneObject();
        // An inactive child hides its whole branch unless all children are asked for. The object
        // where the search starts is not tested.
        return (scope == Scope::AllChildren || object._isActiveSelf) && object.Search(scope, visit);
    });
}

void SceneObject::AddAndWake(std::unique_ptr<Component> component) {
    Component& added = World::Get<SceneGraph>().Attach(*this, std::move(component));
    // Injection must come before `CatchUp`, which may run `OnCreate` at once; on an inactive
    // object that waits for activation.
    Scenes::Inject(added, World::Get<Scenes>().CurrentContainer());
    added.CatchUp();
}

}
