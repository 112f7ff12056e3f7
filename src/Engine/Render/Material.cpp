/*
 * Fills a material from its asset, on top of a base material if it names one, and looks its
 * properties up with the shader's defaults behind them.
 */
#include "Engine/Render/Material.h"

#include "Engine/Data/Assets.h"
#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"

namespace Engine {

std::shared_ptr<Material> Material::Load(const std::string& path) {
    auto material = std::make_shared<Material>();
    Assets::ReadInto(*material, path);
    return material;
}

void Material::Describe(Fields& field) {
    std::shared_ptr<const Material> base;
    field("base", base);
    // This replaces every member, so it has to come before the other fields are read, or the base
    // would wipe out what the asset itself sets.
    if (base) *this = *base;
    field("shader", _shader);
    field("keywords", _keywords);
    field("texture", _texture);
    field("properties", _properties);
    field("blend", _blend);
    field("twoSided", _isTwoSided);
    if (!field.IsFilling()) return;

    if (!_shader) throw DataError("a material needs a \"shader\" or a \"base\"");
    // A misspelt property would otherwise go unnoticed, as the shader would just keep using its
    // default.
    for (const PropertyBlock::Property& property : _properties.All())
        if (!_shader->Defaults().Find(property.name))
            throw DataError("the shader " + _shader->Name() + " has no property '" + property.name + "'");
}

Vector4 Material::GetVector(std::string_view name) const {
    const Vector4* value = _properties.Find(name);
    if (!value && _shader) value = _shader->Defaults().Find(name);
    return value ? *value : Vector4(0);
}

Color Material::GetColor(std::string_view name) const {
    const Vector4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

}
