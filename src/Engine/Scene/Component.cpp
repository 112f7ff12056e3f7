/*
 * Makes a component's life-cycle calls from its flags. `CatchUp` compares what has been called
 * with what the enabled flag and the object's activity now ask for, and makes only the missing
 * calls, so repeating it does no harm. `End` closes the life once, after which `CatchUp` does
 * nothing.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Scene/ComponentCalls.h"

namespace Engine {

void Component::SetEnabled(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) != isEnabled && _isCreated) CatchUp();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActiveInHierarchy()) {
        Log::Warning("{}: A routine cannot start while '{}' is inactive.", TypeName(typeid(*this)), Name());
        return {};
    }
    _hasRoutines = true;
    return Engine::StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) StopRoutines(*this);
}

// Reaching one of these bodies shows that the class does not override it. The cleared bit makes
// `ComponentCalls::Pass` drop the entry.
void Component::OnPhysicsStep() { ComponentCalls::Decline(*this, FrameCall::PhysicsStep); }
void Component::OnUpdate() { ComponentCalls::Decline(*this, FrameCall::Update); }
void Component::OnLateUpdate() { ComponentCalls::Decline(*this, FrameCall::LateUpdate); }

void Component::CatchUp() {
    if (_isEnded) return;
    if (!_object->IsActiveInHierarchy())
        StopAllRoutines();
    else if (!std::exchange(_isCreated, true))
        Guarded([this] { OnCreate(); });

    const bool shouldBeLive = _isEnabled && _object->IsActiveInHierarchy();  // `OnCreate` may have changed either
    // The flag changes before the call, so a component that disables itself in `OnEnable` gets its
    // `OnDisable` from the nested `CatchUp`.
    if (std::exchange(_isLive, shouldBeLive) == shouldBeLive) return;
    if (shouldBeLive) World::Get<ComponentCalls>().Enlist(*this);
    Guarded([this] { _isLive ? OnEnable() : OnDisable(); });
}

void Component::End() {
    if (std::exchange(_isEnded, true)) return;
    StopAllRoutines();
    if (std::exchange(_isLive, false)) Guarded([this] { OnDisable(); });
    if (_isCreated) Guarded([this] { OnDestroy(); });
}

}
