/*
 * Turns asset files into documents, prefab templates, data assets and resources, and keeps each in
 * a map so that later requests share it. `ObjectIn` gets the parsed file from `Document` and
 * decides by its shape whether to build a data asset or a prefab's template. Data assets are filed
 * under the address of the JSON that describes them, so the stored documents must stay where they
 * are.
 */
#include "Engine/Data/Assets.h"

#include <fmt/format.h>

#include "Engine/Core/Files.h"
#include "Engine/Core/World.h"
#include "Engine/Data/TypeRegistry.h"
#include "Engine/Scene/SceneGraph.h"
#include "Engine/Scene/SceneReader.h"

namespace Engine {
namespace {

// Puts the path before an error's message unless it is there already, so nested calls for one file
// name it once: `ReadFile` throws "a.json: no such file", and `Document` around it passes that on
// unchanged.
template <class Read>
decltype(auto) NamingFile(std::string_view path, Read read) {
    try {
        return read();
    } catch (const std::exception& error) {
        if (std::string_view(error.what()).starts_with(path)) throw;
        throw DataError(fmt::format("{}: {}", path, error.what()));
    }
}

}

Assets::~Assets() = default;

std::filesystem::path Assets::FullPath(std::string_view path) { return World::Settings().assetsFolder / path; }

std::string Assets::ReadFile(std::string_view path) {
    return NamingFile(path, [path] {
        std::optional<std::string> content = Files::Read(FullPath(path));
        if (!content) throw DataError("no such file");
        return std::move(*content);
    });
}

void Assets::ReadInto(Record record, std::string_view path) {
    ReadFrom(path, [&](const FieldSource& source) { record.Read(World::Get<Assets>().Document(path), source); });
}

void Assets::ReadFrom(std::string_view path, const std::function<void(const FieldSource&)>& read) {
    NamingFile(path, [&] { read(AssetSource()); });
}

// The reference stays valid while more files are loaded, because a `std::map` does not move its
// entries. A file that fails to parse leaves no entry, so the next call reads it again.
const Json& Assets::Document(std::string_view path) {
    if (const auto found = _documents.find(path); found != _documents.end()) return found->second;
    const TypeRegistry::Importer import = World::Get<TypeRegistry>().FindImporter(path);
    Json document = NamingFile(path, [&] { return import ? import(std::string(path)) : Json::Parse(ReadFile(path)); });
    return _documents.emplace(path, std::move(document)).first->second;
}

Object& Assets::ObjectIn(std::string_view path) {
    if (const auto found = _templates.find(path); found != _templates.end() && found->second) return *found->second;
    const Json& document = Document(path);
    if (IsDataAsset(document)) {
        return NamingFile(path, [&]() -> Object& {
            return DataAssetOf(document, std::filesystem::path(path).stem().string(), AssetSource());
        });
    }
    SceneReader reader(World::Get<SceneGraph>().TemplatesRoot());
    SceneObject& root = reader.BuildPrefab(document, path);
    _templates[std::string(path)] = root;  // before its fields are read, so that prefabs may refer to each other
    reader.ReadFields();
    return root;
}

// Anything not yet known as a data asset is judged by its keys: `{"TireLifeData": {...}}` is one,
// while `{"name": "Box"}` is a prefab even though it also has a single key.
bool Assets::IsDataAsset(const Json& document) const {
    if (_dataAssets.contains(&document)) return true;
    return document.AllMembers().size() == 1 && !document.Find("prefab") && !document.Find("name") &&
           !document.Find("children");
}

DataAsset& Assets::DataAssetOf(const Json& json, std::string_view name, const FieldSource& source) {
    if (const auto found = _dataAssets.find(&json); found != _dataAssets.end()) return *found->second;
    if (json.AllMembers().size() != 1) Detail::ThrowExpected("a path, or one type with its fields");
    const auto& [typeName, fields] = json.AllMembers().front();
    std::unique_ptr<Object> created = World::Get<TypeRegistry>().Named(typeName).create();
    auto* asset = dynamic_cast<DataAsset*>(created.get());
    if (!asset) throw DataError(fmt::format("{} is not a data asset (a prefab needs a \"name\")", typeName));
    asset->_name = name;
    // Stored before its fields are read, so that a reference back to the same JSON finds this
    // asset instead of making another without end. A failed read must therefore take the entry out
    // again.
    _dataAssets[&json].reset(static_cast<DataAsset*>(created.release()));
    try {
        Record(*asset).Read(fields, source);
    } catch (const std::exception& error) {
        _dataAssets.erase(&json);
        throw DataError(fmt::format("{}: {}", typeName, error.what()));
    }
    return *asset;
}

std::shared_ptr<void>& Assets::ResourceSlot(const std::type_info& type, std::string_view path) {
    return _resources[{type, std::string(path)}];
}

std::shared_ptr<void> Detail::LoadResource(const std::type_info& type, std::string_view path,
                                           std::shared_ptr<void> (*load)(const std::string&)) {
    // The reference survives further loads made inside `load`, since map entries do not move. The
    // slot is filled only on success, so after an error the next call tries again.
    std::shared_ptr<void>& slot = World::Get<Assets>().ResourceSlot(type, path);
    if (!slot) slot = NamingFile(path, [&] { return load(std::string(path)); });
    return slot;
}

}
