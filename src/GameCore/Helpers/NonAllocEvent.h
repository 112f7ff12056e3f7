#pragma once

#include <algorithm>
#include <cstring>
#include <vector>

#include "Engine/Core/Event.h"

namespace Tolvane2::Helpers {

/// The event of pooled objects, whose subscribers come and go all through a run. Unlike `Engine::Event` it stores its
/// handlers in place, so that adding one allocates only when the list has to grow, and it calls them from the last
/// added to the first. A handler is a member function of an `Engine::Object`; one whose object is gone is passed over.
template <class... Args>
class NonAllocEvent {
public:
    NonAllocEvent() = default;
    NonAllocEvent(const NonAllocEvent&) = delete;
    NonAllocEvent& operator=(const NonAllocEvent&) = delete;

    /// A handler added twice is called twice.
    template <class Owner, class Method>
    void Add(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        const auto call = [](void* target, const Engine::MethodKey& key, Args&... args) {
            Method stored;
            std::memcpy(&stored, key.data(), sizeof(stored));
            (static_cast<Owner*>(target)->*stored)(args...);
        };
        _actions.push_back({owner->GetHandle(), Engine::KeyOf(method), owner, call});
    }

    /// Removes the earliest equal handler, if any.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        const auto found = std::ranges::find_if(_actions, [&](const Handler& handler) {
            return handler.owner == owner->GetHandle() && handler.method == Engine::KeyOf(method);
        });
        if (found != _actions.end()) _actions.erase(found);
    }

    /// A handler may remove itself and those added after it. Removing more throws `std::out_of_range`.
    void Invoke(Args... args) {
        for (std::size_t i = _actions.size(); i-- > 0;) Call(_actions.at(i), args...);
    }

    /// Survives any removal; a handler that a removal shifts may be passed over or called twice.
    void InvokeSafe(Args... args) {
        for (std::size_t i = _actions.size(); i-- > 0;)
            if (i < _actions.size()) Call(_actions[i], args...);
    }

    void ClearAllActions() { _actions.clear(); }
    int SubscribersCount() const { return static_cast<int>(_actions.size()); }

private:
    struct Handler {
        Engine::Handle owner;
        Engine::MethodKey method;
        void* target;
        void (*call)(void*, const Engine::MethodKey&, Args&...);
    };

    // By value: the call may change the list.
    static void Call(Handler handler, Args&... args) {
        if (handler.owner.IsAlive()) handler.call(handler.target, handler.method, args...);
    }

    std::vector<Handler> _actions;
};

}
