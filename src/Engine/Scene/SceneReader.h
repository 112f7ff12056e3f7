#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Data/Fields.h"
#include "Engine/Scene/Transform.h"

namespace Engine {

/// Reads the fields of an asset strictly, and finds what its references name. Without an object, only files can be
/// named.
class AssetSource final : public FieldSource {
public:
    AssetSource() = default;
    AssetSource(const Transform& object, const Transform& fileRoot) : _object(&object), _fileRoot(&fileRoot) {}

    bool IsAsset() const override { return true; }
    Object* Resolve(const Json& json, const ReferenceType& type) const override;

private:
    const Transform* _object = nullptr;
    const Transform* _fileRoot = nullptr;
};

/// Builds objects from scene and prefab files, in two steps so that references can point forwards. The format is in
/// docs/authoring.md. Unless `ReadFields` gets through, all that was built is taken down again.
class SceneReader {
public:
    explicit SceneReader(Transform& parent) : _parent(parent) {}
    ~SceneReader();
    SceneReader(const SceneReader&) = delete;
    SceneReader& operator=(const SceneReader&) = delete;

    SceneObject& BuildPrefab(const Json& document, std::string_view file);
    void BuildScene(const Json& document, std::string_view file);
    /// Returns the top objects, not yet released.
    std::vector<SceneObject*> ReadFields();

private:
    struct Origin {
        std::string_view file;
        const Transform* root = nullptr;  // what "/" means in that file
        int depth = 0;                    // of prefabs within prefabs
    };
    struct PendingFields {
        Component& component;
        const Json& json;
        Origin origin;
    };

    SceneObject& Build(const Json& node, Transform& parent, Origin origin);
    void Apply(const Json& node, SceneObject& object, const Origin& origin);
    void ApplyKey(std::string_view key, const Json& value, SceneObject& object, const Origin& origin);
    static Component& FindOrAdd(SceneObject& object, std::string_view key);

    Transform& _parent;
    std::vector<SceneObject*> _roots;
    std::vector<PendingFields> _pending;
};

}
