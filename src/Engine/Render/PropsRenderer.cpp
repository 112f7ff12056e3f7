/*
 * Draws registered kinds of props at many poses, with culling by a grid of cells on the world's XZ
 * plane. `AddKind` comes first, since `Add` checks its kind number against that list. The grid is
 * built lazily: `Add` and `Clear` empty it, and the next `Draw` rebuilds it, as it does when the
 * object's transform has changed.
 */
#include "Engine/Render/PropsRenderer.h"

#include "Engine/Engine.h"
#include "Engine/Render/Graphics.h"

namespace Engine {
namespace {

constexpr float CELL_SIZE = 40;  // metres
/// Props grow out of the ground over this share of their draw distance, instead of popping up.
constexpr float GROWING_SHARE = 0.12f;

}

void PropKind::Describe(Fields& field) {
    field("mesh", mesh);
    field("farMesh", farMesh);
    field("material", material);
    field("farDistance", farDistance);
    field("drawDistance", drawDistance);
    field("castsShadows", castsShadows);
    field("receivesShadows", receivesShadows);
}

int PropsRenderer::AddKind(PropKind kind) {
    if (!kind.mesh) throw std::invalid_argument("A kind of prop needs a mesh");
    if (!kind.material) kind.material = LoadResource<Material>("Materials/Foliage.json");
    // A kind's number is its index here, so it holds until `Clear`.
    _kinds.push_back(std::move(kind));
    return static_cast<int>(_kinds.size()) - 1;
}

void PropsRenderer::Add(int kind, const Matrix4& pose, Color tint) {
    if (kind < 0 || kind >= std::ssize(_kinds)) throw std::out_of_range("There is no such kind of prop");
    _props.push_back({kind, pose, tint});
    _cells.clear();
}

void PropsRenderer::Clear() {
    _kinds.clear();
    _props.clear();
    _cells.clear();
}

void PropsRenderer::Draw(DrawList& list) {
    if (_cells.empty() || _transformVersion != GetTransform().Version()) SortIntoCells();
    const float detail = World::Get<Graphics>().DetailDistanceScale();
    // Scales distances instead of limits: at a detail of 0.5, a prop 100 m away counts as 200 m
    // away.
    const auto distanceTo = [&](const Bounds& bounds) { return bounds.DistanceTo(list.ViewPosition()) / detail; };

    for (const auto& [place, cell] : _cells) {
        if (distanceTo(cell.bounds) > cell.drawDistance) continue;
        // A cell out of view still counts if its shadows may fall into view.
        if (!list.Sees(cell.bounds) && !list.IsInShadowVolume(cell.bounds)) continue;
        for (const std::size_t index : cell.props) {
            const Prop& prop = _props[index];
            const PropKind& kind = _kinds[prop.kind];
            const float distance = distanceTo(prop.bounds);
            if (distance >= kind.drawDistance) continue;
            const bool isFar = kind.farMesh && distance > kind.farDistance;
            MeshDraw draw{.mesh = (isFar ? kind.farMesh : kind.mesh).get(),
                          .material = kind.material.get(),
                          .localToWorld = prop.localToWorld,
                          .tint = prop.tint,
                          .castsShadows = kind.castsShadows,
                          .receivesShadows = kind.receivesShadows,
                          .shadowMesh = kind.receivesShadows ? nullptr : kind.farMesh.get()};
            // With a draw distance of 320 m, a prop at 300 m has (1 - 0.9375) / 0.12, or about
            // 0.52 of its size; it is full-grown within 281.6 m.
            const float growth = Clamp01((1 - distance / kind.drawDistance) / GROWING_SHARE);
            // Only the three basis columns shrink. The fourth holds the position, so the prop
            // stays rooted at its origin.
            for (int axis = 0; axis < 3; ++axis) draw.localToWorld[axis] *= growth;
            list.Add(draw, prop.bounds);
        }
    }
}

void PropsRenderer::SortIntoCells() {
    _cells.clear();
    _transformVersion = GetTransform().Version();
    for (std::size_t i = 0; i < _props.size(); ++i) {
        Prop& prop = _props[i];
        const PropKind& kind = _kinds[prop.kind];
        prop.localToWorld = GetTransform().LocalToWorld() * prop.pose;
        prop.bounds = kind.mesh->GetBounds().Transformed(prop.localToWorld);
        // Rounding down keeps cells equal in size across zero: x = 90 falls in column 2, and x =
        // -10 in column -1.
        const Vector3 place = prop.localToWorld[3] / CELL_SIZE;
        Cell& cell = _cells[{FloorToInt(place.x), FloorToInt(place.z)}];
        cell.bounds.Add(prop.bounds);
        // The farthest-drawn kind decides for the cell, so that the cell test drops no prop that
        // its own test would keep.
        cell.drawDistance = std::max(cell.drawDistance, kind.drawDistance);
        cell.props.push_back(i);
    }
}

}
