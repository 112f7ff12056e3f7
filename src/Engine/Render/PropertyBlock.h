#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/Json.h"
#include "Engine/Math/Math.h"

namespace Engine {

/// Values for a shader's inputs, by name. In assets: `{"_BaseColor": "#FF8800", "_RimMin": 0.6, "_Tiling": [4, 1]}`.
/// Setting a name again allocates nothing.
class PropertyBlock {
public:
    struct Property {
        std::string name;
        Vector4 value;
    };

    void SetVector(std::string_view name, Vector4 value);
    void SetFloat(std::string_view name, float value) { SetVector(name, Vector4(value)); }
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }

    /// Null when it was never set.
    const Vector4* Find(std::string_view name) const;
    std::span<const Property> All() const { return _properties; }

private:
    std::vector<Property> _properties;
};

/// Adds to what the block already holds.
void ReadValue(PropertyBlock& block, const Json& json);

}
