#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Engine/Render/Mesh.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class Fields;
class Material;

/// One sort of scenery.
struct PropKind {
    std::shared_ptr<const Mesh> mesh;
    std::shared_ptr<const Mesh> farMesh;  // optional: stands in from `farDistance` on
    std::shared_ptr<Material> material;   // without one, "Materials/Foliage.json"
    float farDistance = 60;               // metres
    float drawDistance = 320;             // metres, at the highest quality
    bool castsShadows = true;             // with the far mesh, if there is one
    bool receivesShadows = false;         // worth its cost only for flat things by the road

    void Describe(Fields& field);
};

/// Shows many props that stand still relative to its object, far more cheaply than as many objects: they are culled by
/// frustum and distance, cell by cell and then one by one, and all those of a mesh are one draw call.
class PropsRenderer final : public Renderer {
public:
    /// Returns the number to pass to `Add`. Throws `std::invalid_argument` for a kind without a mesh.
    int AddKind(PropKind kind);
    void Reserve(std::size_t count) { _props.reserve(count); }
    /// `pose` is relative to this object.
    void Add(int kind, const Matrix4& pose, Color tint = WHITE);
    /// Forgets the kinds too.
    void Clear();
    int Count() const { return static_cast<int>(_props.size()); }

    void Draw(DrawList& list) override;

private:
    struct Prop {
        int kind = 0;
        Matrix4 pose{1};
        Color32 tint{};
        Matrix4 localToWorld{1};
        Bounds bounds{};  // in the world
    };
    struct Cell {
        Bounds bounds;
        float drawDistance = 0;
        std::vector<std::size_t> props;
    };

    void SortIntoCells();

    std::vector<PropKind> _kinds;
    std::vector<Prop> _props;
    std::map<std::pair<int, int>, Cell> _cells;  // empty when out of date
    std::uint32_t _transformVersion = 0;
};

}
