/*
 * Turns a model into a prefab description and hands out its meshes and clips by name. `Import`
 * walks the node tree and writes each part as a mesh reference of the form "path#Node:Material".
 * `Mesh::Load` later splits such a reference at the '#' and passes the rest to `MeshNamed`, so
 * both ends must agree on the format.
 */
#include "Engine/Render/Model.h"

#include "Engine/Core/World.h"
#include "Engine/Data/Assets.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/ModelReader.h"

namespace Engine {
namespace {

Json ToList(Vector3 vector) { return Json::Array{vector.x, vector.y, vector.z}; }

Json ObjectOf(const Model& model, const Model::Node& node, const std::string& path) {
    Json object = Json::Members{{"name", node.name},
                                {"position", ToList(node.position)},
                                {"rotation", ToList(ToEuler(node.rotation))},
                                {"scale", ToList(node.scale)}};
    Json children = Json::Array();
    // In "Models/Car.glb", a node "Body" with the parts "Paint" and "Glass" shows
    // "Models/Car.glb#Body:Paint" with "Materials/Paint.json" itself, and gets a child "Glass" for
    // the second part. Parts are told apart by address, since an object holds one "MeshRenderer"
    // here.
    for (const Model::Part& part : node.parts) {
        const Json renderer = Json::Members{{"mesh", path + '#' + node.name + ':' + part.material},
                                            {"material", "Materials/" + part.material + ".json"}};
        if (&part == &node.parts.front())
            object.Set("MeshRenderer", renderer);
        else
            children.Add(Json::Members{{"name", part.material}, {"MeshRenderer", renderer}});
    }
    for (const int child : node.children) children.Add(ObjectOf(model, model.nodes[child], path));
    object.Set("children", std::move(children));
    return object;
}

}

std::shared_ptr<Model> Model::Load(const std::string& path) { return World::Get<ModelReader>().Read(path); }

Json Model::Import(const std::string& path) {
    const std::shared_ptr<const Model> model = LoadResource<Model>(path);
    Json root = Json::Members{{"name", std::filesystem::path(path).stem().string()}};
    if (!model->clips.empty()) root.Set("Animator", Json::Members{{"model", path}});
    Json children = Json::Array();
    for (const int node : model->topNodes) children.Add(ObjectOf(*model, model->nodes[node], path));
    root.Set("children", std::move(children));
    return root;
}

std::shared_ptr<Mesh> Model::MeshNamed(std::string_view name) const {
    for (const Node& node : nodes) {
        for (const Part& part : node.parts)
            if (name == node.name + ':' + part.material) return part.mesh;
        // A node without parts is passed over even if its name matches, so asking for it ends in
        // the error below unless a later node fits. An empty name takes the first node that has
        // parts.
        if (node.parts.empty() || (!name.empty() && name != node.name)) continue;
        // The model's own mesh is returned here, shared and not copied, while several parts are
        // joined into a new mesh on each call.
        if (node.parts.size() == 1) return node.parts.front().mesh;
        auto whole = std::make_shared<Mesh>();
        for (const Part& part : node.parts) whole->Append(*part.mesh);
        whole->RecalculateBounds();
        return whole;
    }
    throw DataError("the model has no such mesh");
}

// The pointer leads into `clips`, so it holds only while the model lives and that list is not
// changed.
const AnimationClip* Model::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found != clips.end() ? &*found : nullptr;
}

}
