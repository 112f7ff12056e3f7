#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Engine/Core/Guarded.h"
#include "Engine/Core/Object.h"

namespace Engine {

/// The identity of a member function, so that a handler can be found again. All zero for a lambda.
using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

template <class Method>
MethodKey KeyOf(const Method& method) {
    MethodKey key{};
    if constexpr (std::is_member_function_pointer_v<Method>) std::memcpy(key.data(), &method, sizeof(method));
    return key;
}

namespace Detail {

/// What all events share, whatever their arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase();

    /// Ends every subscription of `owner`.
    void Remove(const Object* owner) { RemoveMatching(owner, nullptr); }
    /// Ends the subscriptions of `owner` that call `method`.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Object* owner, Method method) {
        const MethodKey key = KeyOf(method);
        RemoveMatching(owner, &key);
    }
    void Clear();
    bool HasHandlers() const;

protected:
    struct Subscription {
        virtual ~Subscription() = default;
        Handle owner;
        MethodKey method{};
    };

    void Append(std::unique_ptr<Subscription> subscription);
    void CallEach(void (*call)(Subscription&, void* context), void* context);

private:
    struct ActiveRaise;

    void RemoveMatching(const Object* owner, const MethodKey* method);
    void DropEnded();

    std::vector<std::unique_ptr<Subscription>> _subscriptions;
    ActiveRaise* _innermostRaise = nullptr;
};

}

/// A list of handlers, called in the order of subscription. A subscription names its owner and ends with it. Handlers
/// may add and remove during a raise (additions wait for the next one), and an exception ends only the handler that
/// threw it. Raising allocates nothing.
template <class... Args>
class Event : public Detail::EventBase {
public:
    /// `handler` is a member function of `owner` or any callable; it takes either all the arguments or none.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        auto subscription = std::make_unique<Bound<Owner, Handler>>(owner, std::move(handler));
        subscription->owner = static_cast<const Object*>(owner)->GetHandle();
        subscription->method = KeyOf(subscription->handler);
        Append(std::move(subscription));
    }

    void Raise(Args... args) {
        auto call = [&](Subscription& subscription) { static_cast<Callable&>(subscription).Call(args...); };
        CallEach(
            [](Subscription& subscription, void* context) { (*static_cast<decltype(call)*>(context))(subscription); },
            &call);
    }

private:
    struct Callable : Subscription {
        virtual void Call(Args&... args) = 0;
    };

    template <class Owner, class Handler>
    struct Bound final : Callable {
        Bound(Owner* target, Handler handler) : target(target), handler(std::move(handler)) {}

        void Call([[maybe_unused]] Args&... args) override {
            if constexpr (!std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler&, Args&...>)
                    handler(args...);
                else
                    handler();
            } else if constexpr (std::is_invocable_v<Handler, Owner*, Args&...>) {
                (target->*handler)(args...);
            } else {
                (target->*handler)();
            }
        }

        Owner* target;
        Handler handler;
    };
};

}
