/*
 * Keeps shader inputs as a flat list, searched from front to back by name. Setting a known name
 * overwrites its value in place, and a new one goes to the end. `ReadValue` feeds JSON members
 * through the same setters.
 */
#include "Engine/Render/PropertyBlock.h"

#include "Engine/Data/Fields.h"

namespace Engine {

void PropertyBlock::SetVector(std::string_view name, Vector4 value) {
    const auto found = std::ranges::find(_properties, name, &Property::name);
    if (found != _properties.end())
        found->value = value;
    else
        _properties.push_back({std::string(name), value});
}

const Vector4* PropertyBlock::Find(std::string_view name) const {
    // The result points into the vector, so adding a new name later can leave it dangling.
    const auto found = std::ranges::find(_properties, name, &Property::name);
    return found != _properties.end() ? &found->value : nullptr;
}

void ReadValue(PropertyBlock& block, const Json& json) {
    if (!json.IsObject()) Detail::ThrowExpected("names with their values");
    for (const auto& [name, value] : json.AllMembers()) {
        if (value.IsNumber()) {
            block.SetFloat(name, static_cast<float>(value.AsNumber()));
        } else if (value.Items().size() == 2) {
            // `[4, 1]` becomes (4, 1, 0, 0), whereas a plain 4 fills all four components.
            Vector2 pair;
            ReadValue(pair, value);
            block.SetVector(name, {pair, 0, 0});
        } else {
            Color color;
            ReadValue(color, value);
            block.SetColor(name, color);
        }
    }
}

}
