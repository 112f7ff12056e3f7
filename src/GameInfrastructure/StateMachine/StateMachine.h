#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

#include "Engine/Injection/Container.h"

namespace Kestrune::Infrastructure::StateMachine {

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() = 0;
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

template <class TPayload>
class IPayloadState : public IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

using StateMap = std::map<std::type_index, std::shared_ptr<IExitableState>>;

/// One new object of each state class, made by the container in this order.
template <class... States>
StateMap CreateStatesWith(Engine::Container& container) {
    return {{typeid(States), container.Create<States>()}...};
}

/// A machine whose states are long-lived objects, found by their class. Entering a state exits the current one first,
/// even if it is the same, and a state's `Enter` may enter the next.
class StateMachine : public Engine::Object {
public:
    /// Makes the states; once, before the first `Enter`.
    virtual void Initialize() {}

    template <std::derived_from<IState> TState>
    void Enter() {
        ChangeState<TState>()->Enter();
    }

    template <class TState, class TPayload>
        requires std::derived_from<TState, IPayloadState<TPayload>>
    void Enter(TPayload payload) {
        ChangeState<TState>()->Enter(std::move(payload));
    }

    template <class TState>
    bool IsIn() const {
        return dynamic_cast<const TState*>(_currentState.get()) != nullptr;
    }

protected:
    StateMap _states;

private:
    template <class TState>
    std::shared_ptr<TState> ChangeState() {
        if (_currentState) _currentState->Exit();
        const std::shared_ptr<TState> state = GetState<TState>();
        _currentState = state;
        return state;
    }

    template <class TState>
    std::shared_ptr<TState> GetState() const {
        const auto found = _states.find(typeid(TState));
        if (found == _states.end()) throw std::out_of_range("There is no state " + Engine::TypeName(typeid(TState)));
        return std::static_pointer_cast<TState>(found->second);
    }

    std::shared_ptr<IExitableState> _currentState;
};

}
