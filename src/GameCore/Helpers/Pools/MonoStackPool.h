/*
 * Keeps free components on a stack and hands out the latest one, asking a factory for another when
 * the stack is empty. Initialize has to run before GetItem, because it stores the factory and
 * fills the stack. An item is subscribed to when it is made, so raising its Released event brings
 * it back here each time.
 */
#pragma once

#include <memory>
#include <vector>

#include "GameCore/Helpers/Pools/Factories.h"
#include "GameCore/Helpers/Pools/PooledItem.h"

namespace Tolvane2::Pool {

/// A stack of free components, each an `IReleaseable<T>` and `IResetable`, that grows when it runs dry. Items come back
/// by raising their `Released`. They belong to the scene: the pool never destroys one.
template <class T>
class MonoStackPool final : public Engine::Object {
public:
    explicit MonoStackPool(Engine::Ref<T> prefab = {}, int initialCount = 16,
                           Engine::Ref<Engine::Transform> parent = {}, bool disableEnableItems = true)
        : _prefab(prefab), _initialCount(initialCount), _parent(parent), _disableEnableItems(disableEnableItems) {}

    /// A ready pool over a `MonoIInitializableFactory`.
    static std::unique_ptr<MonoStackPool> CreateInitializableFast(Engine::Ref<T> prefab, int initialCount,
                                                                  Engine::Ref<Engine::Transform> parent,
                                                                  bool disableEnableItems = true,
                                                                  std::function<void(T&)> constructAction = {}) {
        auto pool = std::make_unique<MonoStackPool>(prefab, initialCount, parent, disableEnableItems);
        pool->Initialize(std::make_unique<MonoIInitializableFactory<T>>(prefab, parent, std::move(constructAction)));
        return pool;
    }

    Engine::Ref<T> Prefab() const { return _prefab; }

    void Initialize(std::unique_ptr<IFactory<T>> factory) {
        _factory = std::move(factory);
        // New items take the same path as returned ones, so they too end up on the stack, inactive
        // if the pool switches items. Their first GetItem therefore also calls ResetData.
        for (int i = 0; i < _initialCount; ++i) OnReleased(CreateItem());
    }

    /// The item that came back last, reset; or a new one.
    T& GetItem() {
        while (!_freeItems.empty() && !_freeItems.back()) _freeItems.pop_back();
        // The loop above has dropped dead references from the top, so ReuseItem can dereference
        // the last entry. Dead ones further down wait until they reach the top.
        T& item = _freeItems.empty() ? CreateItem() : ReuseItem();
        if (_disableEnableItems) item.GetSceneObject().SetActive(true);
        return item;
    }

private:
    T& CreateItem() {
        T& item = *_factory->CreateNewItem();
        // Added here and not in GetItem, since a second handler would run OnReleased twice for
        // each release.
        item.Released.Add(this, &MonoStackPool::OnReleased);
        if (_parent) item.GetTransform().SetParent(_parent);
        return item;
    }

    T& ReuseItem() {
        T& item = *_freeItems.back();
        _freeItems.pop_back();
        // Runs before GetItem activates the item. An item made on demand skips this step.
        item.ResetData();
        return item;
    }

    void OnReleased(T& item) {
        // A second release of a free item is ignored. Otherwise it would be on the stack twice and
        // go to two users at once.
        if (std::ranges::find(_freeItems, &item, &Engine::Ref<T>::Get) != _freeItems.end()) return;
        _freeItems.emplace_back(item);
        if (_disableEnableItems) item.GetSceneObject().SetActive(false);
        if (_parent) item.GetTransform().SetParent(_parent);
    }

    Engine::Ref<T> _prefab;
    int _initialCount;
    Engine::Ref<Engine::Transform> _parent;
    bool _disableEnableItems;
    std::unique_ptr<IFactory<T>> _factory;
    std::vector<Engine::Ref<T>> _freeItems;
};

}
