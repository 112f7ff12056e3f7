/*
 * Stores poses relative to the parent and derives world poses from them on demand. Setters mark
 * the cached world pose stale downwards through the children; a read resolves upwards through the
 * parents as far as needed. World-space setters convert into the parent's space and then use the
 * local setters. `Relink` changes both ends of a parent link together.
 */
#include "Engine/Scene/Transform.h"

#include <stdexcept>

#include "Engine/Core/World.h"
#include "Engine/Scene/SceneGraph.h"

namespace Engine {
namespace {

// Works axis by axis: (4, 6, 5) by (2, 3, 0) gives (2, 2, 0) rather than an infinity.
Vector3 DivideOrZero(Vector3 value, Vector3 divisor) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = std::abs(divisor[axis]) > 1e-9f ? value[axis] / divisor[axis] : 0;
    return value;
}

}

void Transform::SetLocalPosition(Vector3 position) {
    PlaceLocally(position);
    OnLocalPositionSet();
}

void Transform::PlaceLocally(Vector3 position) {
    if (std::exchange(_localPosition, position) != position) MarkStale();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkStale();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkStale();
}

// Needs a parent, so it is not for the graph's hidden roots; the same holds for `SetRotation`.
void Transform::SetPosition(Vector3 position) { SetLocalPosition(_parent->InverseTransformPoint(position)); }

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(glm::normalize(glm::conjugate(_parent->Rotation()) * rotation));
}

void Transform::SetPositionAndRotation(Vector3 position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

// Undoes position, rotation and scale one level at a time from the top, which works even where a
// zero scale leaves the matrix without an inverse. Under an unturned parent at x = 10 with scale
// 2, a world x of 14 becomes (14 - 10) / 2 = 2 there.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPose) {
    auto& graph = World::Get<SceneGraph>();
    if (parent.Get() == Parent() || parent.Get() == _parent) return;
    Transform& target = parent ? *parent : graph.RootAbove(*this);
    if (target.IsChildOf(*this)) throw std::logic_error("'" + Name() + "' cannot be moved under itself");

    // A copy, because the reads after `Relink` overwrite the cached pose.
    const WorldPose before = Resolved();
    Relink(&target);
    if (keepWorldPose) {
        SetPositionAndRotation(before.matrix[3], before.rotation);
        SetLocalScale(DivideOrZero(before.scale, target.WorldScale()));
    }
    graph.RefreshActive(GetSceneObject());
}

void Transform::Relink(Transform* parent) {
    if (_parent) std::erase(_parent->_children, this);
    _parent = parent;
    if (!parent) return;
    parent->_children.push_back(this);
    // Comes before the hook, so that an override reading the pose gets the one under the new
    // parent.
    MarkStale();
    OnParentChanged();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

// An empty path gives the object itself, and of children with the same name the first is taken.
Transform* Transform::Find(std::string_view path) const {
    auto* current = const_cast<Transform*>(this);
    while (current && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            current = current->_parent;
        } else if (step != ".") {
            const auto child = std::ranges::find(current->_children, step, &Transform::Name);
            current = child == current->_children.end() ? nullptr : *child;
        }
    }
    return current;
}

void Transform::Resolve() const {
    const WorldPose above = _parent ? _parent->Resolved() : WorldPose();
    _world = {above.matrix * Compose(_localPosition, _localRotation, _localScale), above.rotation * _localRotation,
              above.scale * _localScale, _world.version + 1};
    _isStale = false;
}

void Transform::MarkStale() {
    // Resolving a child resolves its parents first, so a fresh object never sits under a stale one
    // and the walk can stop here. `Moved` is thus raised once until the next read, however many
    // changes come between.
    if (std::exchange(_isStale, true)) return;  // then so is everything below
    if (Moved.HasHandlers()) Moved.Raise();
    for (Transform* child : _children) child->MarkStale();
}

}
