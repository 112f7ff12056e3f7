#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/PropertyBlock.h"

namespace Engine {

class Fields;
class Shader;
class Texture;

enum class BlendMode { Opaque, Alpha, Additive };

/// A shader with the values of its inputs. Loaded materials are shared: `Copy` one before changing it for one object.
///
///     {"base": "Materials/Lit.json", "texture": "Textures/Road.png", "properties": {"_BaseColor": "#E8B46E"}}
class Material {
public:
    static std::shared_ptr<Material> Load(const std::string& path);
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }
    void Describe(Fields& field);

    const std::shared_ptr<const Shader>& GetShader() const { return _shader; }
    /// The variants of the shader that are switched on.
    const std::vector<std::string>& Keywords() const { return _keywords; }
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }
    /// For meshes; a batch of triangles has its own.
    BlendMode Blend() const { return _blend; }
    bool IsTwoSided() const { return _isTwoSided; }

    // A property that was not set has the shader's default, and one that the shader lacks is zero.
    Vector4 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value) { _properties.SetVector(name, value); }
    void SetFloat(std::string_view name, float value) { _properties.SetFloat(name, value); }
    void SetColor(std::string_view name, Color color) { _properties.SetColor(name, color); }

private:
    std::shared_ptr<const Shader> _shader;
    std::vector<std::string> _keywords;
    std::shared_ptr<const Texture> _texture;
    PropertyBlock _properties;
    BlendMode _blend = BlendMode::Opaque;
    bool _isTwoSided = false;
};

}
