#pragma once

#include <functional>
#include <memory>

#include "Engine/Scene/Component.h"

namespace Kestrune {

/// Makes a routine. An item holds this in place of the routine, which could run only once and could not be copied.
using RoutineMaker = std::function<Engine::Routine()>;

/// A routine with the component that runs it, to start and stop at will. An empty item does nothing, and dropping an
/// item does not stop its routine.
class CoroutineItem {
public:
    CoroutineItem() = default;
    CoroutineItem(Engine::Component& owner, RoutineMaker routine, bool start);
    CoroutineItem(const CoroutineItem&) = default;
    CoroutineItem& operator=(const CoroutineItem&) = default;
    virtual ~CoroutineItem() = default;

    Engine::RoutineHandle Coroutine() const { return _coroutine; }
    virtual void Start();
    void Stop() const { _coroutine.Stop(); }

protected:
    friend class CoroutineChainItem;

    Engine::Ref<Engine::Component> _owner;
    RoutineMaker routine;
    Engine::RoutineHandle _coroutine;
};

/// An item that starts the next one when its own routine has ended. A running chain keeps itself alive.
class CoroutineChainItem final : public CoroutineItem, public std::enable_shared_from_this<CoroutineChainItem> {
public:
    /// The head of a chain starts at once.
    static std::shared_ptr<CoroutineChainItem> Create(Engine::Component& owner, RoutineMaker routine, bool head);

    void Start() override;
    /// Stops `next` and hangs a copy of it behind this item. Returns the copy, so that calls can be chained.
    std::shared_ptr<CoroutineChainItem> Then(const CoroutineItem& next);
    std::shared_ptr<CoroutineChainItem> ParrentCoroutine() const { return parrentCoroutine.lock(); }

private:
    using CoroutineItem::CoroutineItem;
    static Engine::Routine RunThenNext(std::shared_ptr<CoroutineChainItem> item);

    std::shared_ptr<CoroutineChainItem> nextCoroutine;
    std::weak_ptr<CoroutineChainItem> parrentCoroutine;
};

}
