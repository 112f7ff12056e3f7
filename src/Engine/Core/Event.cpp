/*
 * Holds the subscriptions behind an event and calls them in order. Ending a subscription blanks
 * its owner's handle, which makes the raise skip it; the entry is erased later, while no raise is
 * running, so that indexes stay valid. Nested raises of one event form a linked list of stack
 * records, starting at `_innermostRaise`.
 */
#include "Engine/Core/Event.h"

#include <algorithm>

namespace Engine::Detail {

/// Lives on the stack of a raise. If a handler destroys the event, the outermost raise inherits the subscriptions, so
/// that no handler is freed while it runs.
struct EventBase::ActiveRaise {
    ActiveRaise* outer = nullptr;
    bool isEventGone = false;
    std::vector<std::unique_ptr<Subscription>> inherited{};
};

EventBase::~EventBase() {
    for (ActiveRaise* raise = _innermostRaise; raise; raise = raise->outer) {
        raise->isEventGone = true;
        if (!raise->outer) raise->inherited = std::move(_subscriptions);
    }
}

void EventBase::Clear() {
    for (const auto& subscription : _subscriptions) subscription->owner = {};
    DropEnded();
}

bool EventBase::HasHandlers() const {
    return std::ranges::any_of(_subscriptions, [](const auto& subscription) { return subscription->owner.IsAlive(); });
}

void EventBase::Append(std::unique_ptr<Subscription> subscription) {
    DropEnded();
    _subscriptions.push_back(std::move(subscription));
}

void EventBase::CallEach(void (*call)(Subscription&, void*), void* context) {
    ActiveRaise raise{.outer = _innermostRaise};
    _innermostRaise = &raise;
    // A handler that subscribes may move the vector's storage, hence the index; the subscription
    // itself stays put behind its pointer.
    for (std::size_t i = 0, count = _subscriptions.size(); i < count; ++i) {
        Subscription& subscription = *_subscriptions[i];
        if (subscription.owner.IsAlive()) Guarded([&] { call(subscription, context); });
        // The event's members no longer exist at this point, so `_innermostRaise` must not be
        // restored.
        if (raise.isEventGone) return;
    }
    _innermostRaise = raise.outer;
}

void EventBase::RemoveMatching(const Object* owner, const MethodKey* method) {
    for (const auto& subscription : _subscriptions)
        if (subscription->owner == owner->GetHandle() && (!method || subscription->method == *method))
            subscription->owner = {};
    DropEnded();
}

void EventBase::DropEnded() {
    // What ends during a raise stays in the list until a later append, removal or clear.
    if (_innermostRaise) return;
    std::erase_if(_subscriptions, [](const auto& subscription) { return !subscription->owner.IsAlive(); });
}

}
