/*
 * Keeps one list of components for each frame call and runs through them in creation order.
 * `Enlist` adds a component to the lists it still wants, and `Pass` sorts a list if needed, makes
 * the calls and then throws out entries that are gone, disabled or declined. Starts run before
 * each other pass.
 */
#include "Engine/Scene/ComponentCalls.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::uint8_t BitOf(FrameCall call) { return static_cast<std::uint8_t>(1 << static_cast<int>(call)); }

}

ComponentCalls::ComponentCalls() {
    for (List& list : _lists) list.entries.reserve(1024);
}

void ComponentCalls::Enlist(Component& component) {
    for (std::size_t i = 0; i < _lists.size(); ++i) {
        const std::uint8_t bit = BitOf(static_cast<FrameCall>(i));
        if (!(component._wantedCalls & bit) || component._listedCalls & bit) continue;
        component._listedCalls |= bit;
        List& list = _lists[i];
        // Orders 3 and 7 followed by 5 clear the flag, and the next pass sorts; rising orders cost
        // no sort.
        list.isSorted &= list.entries.empty() || list.entries.back().creationOrder < component._creationOrder;
        list.entries.push_back({component._creationOrder, component});
    }
}

void ComponentCalls::Decline(Component& component, FrameCall call) { component._wantedCalls &= ~BitOf(call); }

void ComponentCalls::RunStarts() {
    while (!_lists[static_cast<std::size_t>(FrameCall::Start)].entries.empty()) Pass(FrameCall::Start);
}

void ComponentCalls::Run(FrameCall call) {
    RunStarts();
    Pass(call);
}

void ComponentCalls::Pass(FrameCall call) {
    List& list = _lists[static_cast<std::size_t>(call)];
    if (!std::exchange(list.isSorted, true)) std::ranges::sort(list.entries, {}, &Entry::creationOrder);

    // A call may enlist more components and move the storage, hence the index and the count taken
    // beforehand.
    for (std::size_t i = 0, count = list.entries.size(); i < count; ++i)
        if (Component* component = list.entries[i].component.Get(); component && component->_isLive)
            Guarded([&] { Call(*component, call); });

    std::erase_if(list.entries, [bit = BitOf(call)](const Entry& entry) {
        Component* component = entry.component.Get();
        if (component && component->_isLive && component->_wantedCalls & bit) return false;
        // Without this, `Enlist` would take the component for listed and skip it when it is
        // enabled again.
        if (component) component->_listedCalls &= ~bit;
        return true;
    });
}

void ComponentCalls::Call(Component& component, FrameCall call) {
    // A component disabled before its start and enabled again during this pass still has its old
    // entry here, but must wait for `OnStart`.
    if (!component._isStarted && call != FrameCall::Start) return;
    switch (call) {
        case FrameCall::Start:
            // Both are settled before the call, so an `OnStart` that throws is not repeated by
            // `RunStarts`.
            component._isStarted = true;
            Decline(component, call);
            return component.OnStart();
        case FrameCall::PhysicsStep: return component.OnPhysicsStep();
        case FrameCall::Update: return component.OnUpdate();
        case FrameCall::LateUpdate: return component.OnLateUpdate();
    }
}

}
