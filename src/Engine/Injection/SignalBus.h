#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "Engine/Core/Event.h"

namespace Engine {

/// Events looked up by the type of their one argument, a small value record. A signal is declared, by an installer,
/// before it is used; it may have no subscriber. Subscriptions behave as those of an `Event`.
class SignalBus final : public Object {
public:
    template <class Signal>
    void DeclareSignal() {
        _events.try_emplace(typeid(Signal), std::make_shared<Event<const Signal&>>());
    }

    template <class Signal, class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        EventOf<Signal>().Add(owner, std::move(handler));
    }

    template <class Signal>
    void Fire(const Signal& signal) {
        EventOf<Signal>().Raise(signal);
    }

private:
    template <class Signal>
    Event<const Signal&>& EventOf() {
        const auto found = _events.find(typeid(Signal));
        if (found == _events.end())
            throw std::logic_error("The signal " + TypeName(typeid(Signal)) + " is not declared");
        return *static_cast<Event<const Signal&>*>(found->second.get());
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> _events;
};

}
