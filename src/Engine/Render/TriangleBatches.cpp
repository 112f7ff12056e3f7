/*
 * Collects triangles into shared vertex and index lists, split into batches by style. Each adding
 * method calls `Append` for the vertices and then pushes its indices. Only neighbouring additions
 * of equal style share a batch, which keeps the triangles in the order in which they were added.
 */
#include "Engine/Render/TriangleBatches.h"

#include "Engine/Render/Sprite.h"

namespace Engine {

void TriangleBatches::Add(const BatchStyle& style, std::span<const BatchVertex> vertices,
                          std::span<const std::uint32_t> indices) {
    if (indices.size() < 3) return;
    // Checked before `Append`, so that a throw leaves the lists unchanged.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size())
        throw std::invalid_argument("A batch's indices do not fit its vertices");
    const std::uint32_t first = Append(style, vertices, indices.size());
    // With 8 vertices already stored, the indices 0, 1, 2 become 8, 9, 10.
    for (const std::uint32_t index : indices) _indices.push_back(first + index);
}

void TriangleBatches::AddQuads(const BatchStyle& style, std::span<const BatchVertex> corners) {
    if (corners.size() < 4) return;
    const std::uint32_t first = Append(style, corners, corners.size() / 4 * 6);
    // Four corners give two triangles that share the diagonal from the first to the third. Up to
    // three leftover corners are stored, but no index refers to them.
    for (std::uint32_t i = first; i + 3 < _vertices.size(); i += 4)
        _indices.insert(_indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
}

void TriangleBatches::AddStrip(const BatchStyle& style, std::span<const BatchVertex> vertices) {
    if (vertices.size() < 3) return;
    // 32 vertices give 30 triangles, so 90 indices.
    const std::uint32_t first = Append(style, vertices, (vertices.size() - 2) * 3);
    for (std::uint32_t i = first; i + 2 < _vertices.size(); ++i) _indices.insert(_indices.end(), {i, i + 1, i + 2});
}

void TriangleBatches::AddRect(BatchStyle style, Rect rect, const TextureRegion& region, Color color) {
    const auto corner = [&](Vector2 point) {
        return BatchVertex{{rect.min + point * rect.size, 0}, region.UvAt(point), color};
    };
    // The region's texture replaces any that the caller set, since the UVs belong to it.
    style.texture = region.texture.get();
    AddQuads(style, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void TriangleBatches::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

std::uint32_t TriangleBatches::Append(const BatchStyle& style, std::span<const BatchVertex> vertices,
                                      std::size_t indexCount) {
    if (_batches.empty() || _batches.back().style != style)
        _batches.push_back({style, static_cast<std::uint32_t>(_indices.size())});
    _batches.back().indexCount += static_cast<std::uint32_t>(indexCount);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    return first;
}

}
