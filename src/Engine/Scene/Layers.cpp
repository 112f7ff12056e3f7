/*
 * Turns layer names into their places in the project's list, and lists of names into masks with
 * one bit for each place.
 */
#include "Engine/Scene/Layers.h"

#include <fmt/format.h>

#include "Engine/Core/World.h"
#include "Engine/Scene/Scenes.h"

namespace Engine {

int LayerNamed(std::string_view name) {
    const std::vector<std::string>& layers = World::Get<Scenes>().Project().layers;
    const auto found = std::ranges::find(layers, name);
    if (found == layers.end()) throw DataError(fmt::format("unknown layer '{}'", name));
    return static_cast<int>(found - layers.begin());
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Layers at places 0 and 3 give 1 | 8 = 9. A repeated name changes nothing.
    for (const std::string_view name : names) mask.bits |= 1u << LayerNamed(name);
    return mask;
}

void ReadValue(LayerMask& mask, const Json& json) {
    if (!json.IsArray()) throw DataError("expected a list of layers");
    // The old value is dropped, so an empty list gives an empty mask.
    mask = {};
    for (const Json& name : json.Items()) mask.bits |= 1u << LayerNamed(name.AsText());
}

}
