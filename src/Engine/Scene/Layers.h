#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "Engine/Data/Json.h"

namespace Engine {

/// The index of one of the layers named in Project.json. Throws `DataError` for any other name.
int LayerNamed(std::string_view name);

/// A set of layers. In assets: a list of their names.
struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask All() { return {~0u}; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

void ReadValue(LayerMask& mask, const Json& json);

}
