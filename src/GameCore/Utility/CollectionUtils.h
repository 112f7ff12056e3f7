#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Tolvane2::Helpers::CollectionUtils {

template <class List, class T>
bool Contains(const List& list, const T& item) {
    return std::ranges::find(list, item) != std::ranges::end(list);
}

template <class T>
bool ContainsBackwards(const std::vector<T>& list, const T& item) {
    return std::find(list.rbegin(), list.rend(), item) != list.rend();
}

/// The last place that holds this very object, or -1.
template <class T>
int IndexOf(const std::vector<Engine::Ref<T>>& list, std::type_identity_t<Engine::Ref<T>> item) {
    return static_cast<int>(list.rend() - std::find(list.rbegin(), list.rend(), item)) - 1;
}

/// Removes what follows the item's first place. A null item clears the list; one that is not in it changes nothing.
template <class T>
void RemoveAllItemsAbove(std::type_identity_t<Engine::Ref<T>> itemToRemove, std::vector<Engine::Ref<T>>& allItems) {
    if (!itemToRemove) return allItems.clear();
    if (const auto found = std::ranges::find(allItems, itemToRemove); found != allItems.end())
        allItems.erase(found + 1, allItems.end());
}

template <class T>
std::vector<T> ConcatenateArrays(std::initializer_list<std::vector<T>> arrays) {
    std::vector<T> all;
    for (const std::vector<T>& array : arrays) all.insert(all.end(), array.begin(), array.end());
    return all;
}

namespace Detail {

/// Quicksort of the places from `first` up to, but without, `end`, around the last key.
template <class Key, class Item>
void Sort(std::vector<Key>& keys, std::vector<Item>& items, std::size_t first, std::size_t end) {
    if (end - first < 2) return;
    std::size_t low = first;
    for (std::size_t i = first; i < end; ++i) {
        if (keys[end - 1] < keys[i]) continue;
        std::swap(keys[low], keys[i]);
        std::swap(items[low], items[i]);
        ++low;
    }
    Sort(keys, items, first, low - 1);
    Sort(keys, items, low, end);
}

}

/// Sorts two parallel lists by the keys, ascending. Not stable.
template <class Key, class Item>
void Sort(std::vector<Key>& keys, std::vector<Item>& items) {
    if (keys.size() != items.size()) throw std::invalid_argument("The lengths of keys and items must be the same.");
    Detail::Sort(keys, items, 0, keys.size());
}

}
