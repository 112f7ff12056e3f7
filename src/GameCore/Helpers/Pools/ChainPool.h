#pragma once

#include <span>
#include <stdexcept>
#include <vector>

#include "GameCore/Helpers/Pools/Factories.h"

namespace Tolvane2::Pool {

/// Hands out the items of a list, which it does not own, round and round: the oldest is reused whatever it is doing.
template <class T>
class ChainPoolCached {
public:
    explicit ChainPoolCached(std::span<const Engine::Ref<T>> items = {}) : _items(items) {}

    T& GetItem() {
        if (_items.empty()) throw std::logic_error("The ring has no items");
        return *_items[std::exchange(_currentIndex, (_currentIndex + 1) % _items.size())];
    }

private:
    std::span<const Engine::Ref<T>> _items;
    std::size_t _currentIndex = 0;
};

/// The same over a fixed number of items that it has made itself.
template <class T>
class ChainPool {
public:
    explicit ChainPool(int itemsCount = 0) : _itemsCount(itemsCount) {}
    ChainPool(ChainPool&&) = default;
    ChainPool& operator=(ChainPool&&) = default;

    void Initialize(IFactory<T>& factory, const std::function<void(T&)>& actionOnCreate = {}) {
        for (int i = 0; i < _itemsCount; ++i) {
            T& item = *_createdItems.emplace_back(factory.CreateNewItem());
            if (actionOnCreate) actionOnCreate(item);
        }
        _ring = ChainPoolCached<T>(_createdItems);
    }

    T& GetItem() { return _ring.GetItem(); }

private:
    int _itemsCount;
    std::vector<Engine::Ref<T>> _createdItems;
    ChainPoolCached<T> _ring;
};

}
