/*
 * Starts routines on their owner and links them into chains, where each link starts the next after
 * its own routine ends.
 */
#include "GameModules/Helpers/CoroutineTemplates/CoroutineItem.h"

namespace Kestrune {

using namespace Engine;

CoroutineItem::CoroutineItem(Component& owner, RoutineMaker routine, bool start)
    : _owner(owner), routine(std::move(routine)) {
    if (start) CoroutineItem::Start();
}

void CoroutineItem::Start() {
    if (_owner) _coroutine = _owner->StartRoutine(routine());
}

std::shared_ptr<CoroutineChainItem> CoroutineChainItem::Create(Component& owner, RoutineMaker routine, bool head) {
    const auto item = std::make_shared<CoroutineChainItem>(owner, std::move(routine), false);
    // Started only now, because `shared_from_this` needs the `shared_ptr` that `make_shared` has
    // just set up.
    if (head) item->Start();
    return item;
}

void CoroutineChainItem::Start() {
    if (_owner) _coroutine = _owner->StartRoutine(RunThenNext(shared_from_this()));
}

std::shared_ptr<CoroutineChainItem> CoroutineChainItem::Then(const CoroutineItem& next) {
    next.Stop();
    nextCoroutine = Create(*next._owner, next.routine, false);
    // The link back is weak; two shared links would keep each other alive for good.
    nextCoroutine->parrentCoroutine = weak_from_this();
    return nextCoroutine;
}

// Taking the pointer by value keeps the item alive while its routine is suspended.
Routine CoroutineChainItem::RunThenNext(std::shared_ptr<CoroutineChainItem> item) {
    co_await item->routine();
    if (item->nextCoroutine) item->nextCoroutine->Start();
}

}
