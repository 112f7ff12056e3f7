#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "Engine/Data/Fields.h"

namespace Engine {

class SceneObject;

/// Authored data that belongs to no scene object. Its file holds one key, the type, with the fields under it:
/// `{"TireLifeData": {"_initialLifeTime": 20}}`; a `Ref` field may also hold that JSON in place of a path.
class DataAsset : public Object {
public:
    /// The file's name without folder and extension.
    const std::string& Name() const { return _name; }

private:
    friend class Assets;
    std::string _name;
};

/// Everything under the assets folder, loaded on first use and shared for the whole run. Paths are relative to that
/// folder. Whatever is missing or malformed throws a `DataError` that names the file.
class Assets final : public Object {
public:
    ~Assets() override;

    static std::filesystem::path FullPath(std::string_view path);
    static std::string ReadFile(std::string_view path);
    /// Reads a file that holds just the fields of `record`, such as a material.
    static void ReadInto(Record record, std::string_view path);

    /// A data asset, or a prefab's template as its root object or one of the root's components. A template is never
    /// active: `Instantiate` it.
    template <class T>
    static Ref<T> Load(std::string_view path) {
        Ref<T> loaded;
        ReadFrom(path, [&](const FieldSource& source) { FieldCodec<Ref<T>>::Read(loaded, path, source); });
        return loaded;
    }

    /// `Load` of "Resources/<name>.json", or null when there is no such file.
    template <class T>
    static Ref<T> LoadByName(std::string_view name) {
        const std::string path = "Resources/" + std::string(name) + ".json";
        return std::filesystem::exists(FullPath(path)) ? Load<T>(path) : nullptr;
    }

    /// The parsed file; a model is imported as a prefab.
    const Json& Document(std::string_view path);
    /// The data asset or the prefab's template in a file.
    Object& ObjectIn(std::string_view path);
    /// The data asset that `json`, a part of some document, describes.
    DataAsset& DataAssetOf(const Json& json, std::string_view name, const FieldSource& source);
    std::shared_ptr<void>& ResourceSlot(const std::type_info& type, std::string_view path);

private:
    static void ReadFrom(std::string_view path, const std::function<void(const FieldSource&)>& read);
    bool IsDataAsset(const Json& document) const;

    std::map<std::string, Json, std::less<>> _documents;
    std::map<std::string, Ref<SceneObject>, std::less<>> _templates;
    std::map<const Json*, std::unique_ptr<DataAsset>> _dataAssets;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> _resources;
};

}
