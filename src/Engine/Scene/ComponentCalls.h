#pragma once

#include <array>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {

enum class FrameCall { Start, PhysicsStep, Update, LateUpdate };

/// The lists behind the components' per-frame calls, each in creation order. A list holds only enabled components that
/// override its call. One that is enabled during a pass joins the next.
class ComponentCalls final : public Object {
public:
    ComponentCalls();

    void Enlist(Component& component);
    static void Decline(Component& component, FrameCall call);

    /// Starts every component that waits for it, and those that this enables.
    void RunStarts();
    /// `RunStarts`, then one pass.
    void Run(FrameCall call);

private:
    struct Entry {
        std::uint64_t creationOrder;
        Ref<Component> component;
    };
    struct List {
        std::vector<Entry> entries;
        bool isSorted = true;
    };

    void Pass(FrameCall call);
    static void Call(Component& component, FrameCall call);

    std::array<List, 4> _lists;
};

}
