/*
 * Turns parsed scene and prefab JSON into objects in two passes. The first walks the nodes
 * recursively: each gets an object, newly created or built from another prefab's document, and its
 * keys are applied in written order, while the JSON of its components is only queued. The second
 * reads that queue once the whole tree stands. The queue holds references into the JSON and views
 * of file names, so both must outlive the second pass.
 */
#include "Engine/Scene/SceneReader.h"

#include <fmt/format.h>

#include "Engine/Core/World.h"
#include "Engine/Data/Assets.h"
#include "Engine/Data/TypeRegistry.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/SceneGraph.h"

namespace Engine {
namespace {

constexpr int MAX_PREFAB_DEPTH = 16;

/// "Type", or "Type#2" for the second component of that type on an object.
struct ComponentKey {
    // For "Light#2" the type is looked up as "Light", and the text after those five letters and
    // the '#' gives 2. Without a '#' the whole key names the type and the number stays 1. Text
    // that does not start with a number gives 0, which `FindOn` never matches, as it counts from
    // 1.
    explicit ComponentKey(std::string_view key) : type(World::Get<TypeRegistry>().Named(key.substr(0, key.find('#')))) {
        if (key.size() > type.name.size()) number = std::atoi(std::string(key.substr(type.name.size() + 1)).c_str());
    }

    // Counts components of exactly this type, in the order they stand on the object; one of a
    // derived class does not count.
    Component* FindOn(const SceneObject& object) const {
        int seen = 0;
        for (const auto& owned : object.Components()) {
            Component& component = *owned;
            if (World::Get<TypeRegistry>().Find(typeid(component)) == &type && ++seen == number) return &component;
        }
        return nullptr;
    }

    const TypeRegistry::Type& type;
    int number = 1;
};

bool IsComponentKey(std::string_view key) { return !key.empty() && key.front() >= 'A' && key.front() <= 'Z'; }

bool IsFile(std::string_view path) { return path.ends_with(".json") || World::Get<TypeRegistry>().FindImporter(path); }

template <class T>
T ValueOf(const Json& json) {
    T value{};
    ReadValue(value, json);
    return value;
}

// The check runs while `made` still owns the object, so one of a wrong type is destroyed when the
// error is thrown.
template <class T>
std::unique_ptr<T> Make(const TypeRegistry::Type& type) {
    std::unique_ptr<Object> made = type.create();
    if (!dynamic_cast<T*>(made.get())) throw DataError(type.name + " is not a component");
    return std::unique_ptr<T>(static_cast<T*>(made.release()));
}

// The graph needs the transform when it creates the object, so its kind is looked for among the
// keys before they are applied.
std::unique_ptr<Transform> MakeTransform(const Json& node) {
    const auto& types = World::Get<TypeRegistry>();
    for (const auto& member : node.AllMembers())
        if (member.key.ends_with("Transform") && types.Named(member.key).isTransform)
            return Make<Transform>(types.Named(member.key));
    return std::make_unique<Transform>();
}

// On an object, a component key gives that component or nothing, even if another would be
// accepted. Without a key the target itself is tried first, then its components in order.
Object* Pick(Object& target, std::string_view componentKey, const ReferenceType& type) {
    const auto* object = dynamic_cast<SceneObject*>(&target);
    if (object && !componentKey.empty()) {
        Component* component = ComponentKey(componentKey).FindOn(*object);
        return component && type.accepts(*component) ? component : nullptr;
    }
    if (type.accepts(target)) return &target;
    if (object)
        for (const auto& component : object->Components())
            if (type.accepts(*component)) return component.get();
    return nullptr;
}

/// An error that already says where it is.
struct PlacedError : DataError {
    using DataError::DataError;
};

// Calls nest as the tree is walked, and the innermost knows the place best: its `PlacedError`
// passes the outer ones unchanged, so a message names a single place. That handler must stand
// before the general one, which would catch it too.
template <class Read>
void NamingPlace(std::string_view file, const SceneObject& object, std::string_view key, Read read) {
    try {
        read();
    } catch (const PlacedError&) {
        throw;
    } catch (const std::exception& error) {
        throw PlacedError(fmt::format("{}: object '{}': {}: {}", file, object.Path(), key, error.what()));
    }
}

}

Object* AssetSource::Resolve(const Json& json, const ReferenceType& type) const {
    auto& assets = World::Get<Assets>();
    const std::string_view text = json.AsText();
    // For "../Body:Light#2" the path is "../Body" and the key "Light#2". Without a colon both cuts
    // stop at the end of the text, where `substr` gives an empty key instead of throwing.
    const std::size_t colon = std::min(text.find(':'), text.size());
    const std::string_view path = text.substr(0, colon);
    const std::string_view componentKey = text.substr(std::min(colon + 1, text.size()));

    Object* target = nullptr;
    if (!json.IsText()) {
        target = &assets.DataAssetOf(json, "", AssetSource());
    } else if (IsFile(path)) {
        target = &assets.ObjectIn(path);
    } else if (_object) {
        const Transform* found = path.starts_with('/') ? _fileRoot->Find(path.substr(1)) : _object->Find(path);
        if (found) target = &found->GetSceneObject();
    }
    if (!target) throw DataError(fmt::format("there is no object '{}'", path));
    if (Object* picked = Pick(*target, componentKey, type)) return picked;
    throw DataError(fmt::format("there is no {} at '{}'", TypeName(type.type), text));
}

SceneReader::~SceneReader() {
    for (SceneObject* root : _roots) World::Get<SceneGraph>().DestroyNow(*root);
}

SceneObject& SceneReader::BuildPrefab(const Json& document, std::string_view file) {
    return Build(document, _parent, {.file = file});
}

void SceneReader::BuildScene(const Json& document, std::string_view file) {
    if (document.AllMembers().size() != 1 || !document["objects"].IsArray())
        throw DataError(fmt::format("{}: a scene holds one list, \"objects\"", file));
    for (const Json& node : document["objects"].Items()) Build(node, _parent, {.file = file, .root = &_parent});
}

std::vector<SceneObject*> SceneReader::ReadFields() {
    for (const auto& [component, json, origin] : _pending) {
        try {
            // Paths start at the component's own object, but "/" follows the file that holds this
            // JSON: where a scene writes fields for a component inside a prefab, it means the top
            // of the scene.
            Record(component).Read(json, AssetSource(component.GetTransform(), *origin.root));
        } catch (const std::exception& error) {
            throw DataError(fmt::format("{}: object '{}': {}: {}", origin.file, component.GetSceneObject().Path(),
                                        TypeName(typeid(component)), error.what()));
        }
    }
    return std::exchange(_roots, {});
}

SceneObject& SceneReader::Build(const Json& node, Transform& parent, Origin origin) {
    SceneObject* object = nullptr;
    NamingPlace(origin.file, parent.GetSceneObject(), fmt::format("child '{}'", node["name"].AsText()), [&] {
        if (!node.IsObject()) Detail::ThrowExpected("an object");
        if (const Json* prefab = node.Find("prefab")) {
            // Counting the depth ends a cycle without keeping track of files. The outermost file
            // has depth 0, so sixteen levels below it are built and the next one throws.
            if (origin.depth >= MAX_PREFAB_DEPTH) throw DataError("a prefab contains itself");
            const Json& document = World::Get<Assets>().Document(prefab->AsText());
            object = &Build(document, parent, {.file = prefab->AsText(), .depth = origin.depth + 1});
        } else {
            object = &World::Get<SceneGraph>().Create(MakeTransform(node), &parent);
            // Only objects directly under the reader's parent are noted, since the others hang
            // beneath them. After the prefab branch there is nothing to add, because the inner
            // `Build` has done it.
            if (&parent == &_parent) _roots.push_back(object);
        }
    });
    if (!origin.root) origin.root = &object->GetTransform();
    // A prefab's own keys were applied by the inner `Build`, so the keys of the node that uses it
    // come later and override its name or pose.
    Apply(node, *object, origin);
    return *object;
}

void SceneReader::Apply(const Json& node, SceneObject& object, const Origin& origin) {
    if (node["name"].IsText()) object.SetName(std::string(node["name"].AsText()));
    for (const auto& [key, value] : node.AllMembers())
        NamingPlace(origin.file, object, key, [&] {
            // `Find` gives one member for a key, so a second member with the same key is known by
            // its different address.
            if (node.Find(key) != &value) throw DataError("given twice");
            ApplyKey(key, value, object, origin);
        });
}

void SceneReader::ApplyKey(std::string_view key, const Json& value, SceneObject& object, const Origin& origin) {
    Transform& transform = object.GetTransform();
    if (IsComponentKey(key)) {
        _pending.push_back({FindOrAdd(object, key), value, origin});
    } else if (key == "children") {
        if (!value.IsArray()) Detail::ThrowExpected("a list");
        for (const Json& child : value.Items()) Build(child, transform, origin);
    } else if (key == "overrides") {
        if (!value.IsObject()) Detail::ThrowExpected("an object");
        for (const auto& [path, changes] : value.AllMembers()) {
            const Transform* target = transform.Find(path);
            if (!target) throw DataError(fmt::format("there is no object '{}'", path));
            Apply(changes, target->GetSceneObject(), origin);
        }
    } else if (key == "disabled" || key == "enabled") {
        if (!value.IsArray()) Detail::ThrowExpected("a list of components");
        for (const Json& name : value.Items()) {
            Component* component = ComponentKey(name.AsText()).FindOn(object);
            if (!component) throw DataError(fmt::format("no {} stands before this key", name.AsText()));
            component->SetEnabled(key == "enabled");
        }
    } else if (key == "position") {
        transform.SetLocalPosition(ValueOf<Vector3>(value));
    } else if (key == "rotation") {
        transform.SetLocalRotation(ValueOf<Quaternion>(value));
    } else if (key == "scale") {
        transform.SetLocalScale(ValueOf<Vector3>(value));
    } else if (key == "active") {
        object.SetActive(ValueOf<bool>(value));
    } else if (key == "tag") {
        object.SetTag(ValueOf<std::string>(value));
    } else if (key == "layer") {
        object.SetLayer(LayerNamed(value.AsText()));
    } else if (key != "name" && key != "prefab") {
        throw DataError("unknown key");
    }
}

Component& SceneReader::FindOrAdd(SceneObject& object, std::string_view key) {
    const ComponentKey wanted(key);
    if (Component* existing = wanted.FindOn(object)) return *existing;
    if (wanted.type.isTransform) throw DataError("the prefab's object has another kind of transform");
    Component& added = World::Get<SceneGraph>().Attach(object, Make<Component>(wanted.type));
    // On an object with one Light, "Light#2" finds the component just added, but "Light#3" finds
    // nothing and is refused. It is attached by then, and goes when the reader takes the tree
    // down.
    if (wanted.FindOn(object) != &added) throw DataError("components of one type are numbered 2, 3, ... in order");
    return added;
}

}
