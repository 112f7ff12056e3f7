#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// An object's place in the hierarchy and its pose. "Local" is relative to the parent; all else is in world space,
/// computed when it is asked for and kept until something above moves.
class Transform : public EngineComponent {
public:
    /// The world pose is about to differ from the one last read. Handlers only take note: they must not read any pose.
    Event<> Moved;

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const { return LocalToWorld()[3]; }
    Quaternion Rotation() const { return Resolved().rotation; }
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the top down; exact unless a turned child has an unevenly scaled parent.
    Vector3 WorldScale() const { return Resolved().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, const Quaternion& rotation);
    /// Turns about its own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(glm::normalize(_localRotation * Euler(degrees))); }

    Vector3 Right() const { return Rotation() * RIGHT; }
    Vector3 Up() const { return Rotation() * UP; }
    Vector3 Forward() const { return Rotation() * FORWARD; }

    const Matrix4& LocalToWorld() const { return Resolved().matrix; }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
    /// An axis scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Changes whenever the world pose may have: compare it with an earlier one to skip work.
    std::uint32_t Version() const { return Resolved().version; }

    /// Null at the top of the scene.
    Transform* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// A null parent is the top of the scene. The object becomes the last child.
    void SetParent(Ref<Transform> parent, bool keepWorldPose = true);
    /// Invalid once a child is added, moved or destroyed.
    std::span<Transform* const> Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
    /// True for the object itself too.
    bool IsChildOf(const Transform& ancestor) const;
    int SiblingIndex() const;
    /// Follows a path of names, "." and "..", such as "../Body/Wheel". Null when it leads nowhere.
    Transform* Find(std::string_view path) const;

protected:
    // For transforms that derive their position from something else.
    virtual void OnLocalPositionSet() {}
    virtual void OnParentChanged() {}
    /// Moves without `OnLocalPositionSet`.
    void PlaceLocally(Vector3 position);

private:
    friend class SceneGraph;

    struct WorldPose {
        Matrix4 matrix{1};
        Quaternion rotation{};
        Vector3 scale{1};
        std::uint32_t version = 0;
    };

    const WorldPose& Resolved() const {
        if (_isStale) Resolve();
        return _world;
    }
    void Resolve() const;
    void MarkStale();
    void Relink(Transform* parent);

    Vector3 _localPosition{0};
    Quaternion _localRotation{};
    Vector3 _localScale{1};
    mutable WorldPose _world;
    mutable bool _isStale = true;
    Transform* _parent = nullptr;  // only the scene graph's hidden roots have none
    std::vector<Transform*> _children;
};

}
