#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

class Collider;

/// A piece of behaviour on a scene object.
///
/// Its life: fields read or copied → `Construct` (if registered as injected) → `OnCreate` when its object is first
/// active → `OnEnable` → `OnStart` before its first per-frame call → ... → `OnDisable` → `OnDestroy`. Components are
/// called in the order of their creation. An exception that leaves a call is logged and ends that call only.
class Component : public Object {
public:
    SceneObject& GetSceneObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    /// The scene object's name.
    const std::string& Name() const { return _object->Name(); }

    bool IsEnabled() const { return _isEnabled; }
    /// A disabled component gets no per-frame calls, but its routines go on and it still hears triggers.
    void SetEnabled(bool isEnabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isLive; }

    /// The routine ends when the object is deactivated or destroyed. On an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // As on `SceneObject`.
    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return _object->GetComponentInParent<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return _object->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return _object->GetComponentsInChildren<T>(includeInactive);
    }

    /// A trigger of this object and another collider, or a collider of this object and another trigger, have begun or
    /// ceased to overlap.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A message from the platform to this object by its name. Returns whether `message` meant anything.
    virtual bool OnMessage(std::string_view /*message*/, std::string_view /*argument*/) { return false; }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. Everything that is destroyed along with this component is still there.
    virtual void OnDestroy() {}

private:
    friend class ComponentCalls;
    friend class SceneGraph;
    friend class SceneObject;

    // The first call of one that is not overridden takes the component off that call's list for good.
    virtual void OnPhysicsStep();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    virtual bool IsEngineComponent() const { return false; }
    /// Makes the life-cycle calls that the current state asks for.
    void CatchUp();
    void End();

    SceneObject* _object = nullptr;
    std::uint64_t _creationOrder = 0;
    std::uint8_t _wantedCalls = 0xFF;  // a bit for each `FrameCall`
    std::uint8_t _listedCalls = 0;
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isLive = false;
    bool _isStarted = false;
    bool _isEnded = false;
    bool _hasRoutines = false;
};

/// A component of the engine itself. When objects are activated together, these are created and enabled first, so that
/// the game's components find them ready.
class EngineComponent : public Component {
    bool IsEngineComponent() const final { return true; }
};

}
