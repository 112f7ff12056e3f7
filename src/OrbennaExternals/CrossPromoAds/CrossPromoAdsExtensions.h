#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Math/Random.h"
#include "OrbennaExternals/StoreLinks.h"

namespace Kestrune::OrbennaExternals::CrossPromoAds::CrossPromoAdsExtensions {

using OrbennaExternals::ConvertToUnderscoreFormat;

/// Null for an empty list.
template <class T>
const T* GetRandom(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list[Engine::Random::Range(0, static_cast<int>(list.size()))];
}

/// Any element that `isCurrent` rejects, or any at all when it rejects none. Throws for an empty list.
template <class T, class IsCurrent>
const T& GetRandomOther(const std::vector<T>& list, IsCurrent isCurrent) {
    const T* pick = GetRandom(list);
    if (!pick) throw std::invalid_argument("Array is null or empty.");
    if (list.size() == 1 || std::ranges::all_of(list, isCurrent)) return *pick;
    do pick = GetRandom(list);
    while (isCurrent(*pick));
    return *pick;
}

/// Replaces `current` by a pick that differs from it, if the list has one. Texts compare by content.
inline const std::string& GetRandomUnique(const std::vector<std::string>& list, std::string& current) {
    return current = GetRandomOther(list, [&](const std::string& name) { return name == current; });
}

/// All else compares by identity.
template <class T>
const T& GetRandomUnique(const std::vector<T>& list, const T*& current) {
    current = &GetRandomOther(list, [&](const T& element) { return &element == current; });
    return *current;
}

}
