#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Render/Color32.h"
#include "Engine/Render/Material.h"

namespace Engine {

struct TextureRegion;

struct BatchVertex {
    Vector3 position{};  // metres in the world; pixels from the bottom left in the overlay
    Vector2 uv{};
    Color32 color{};

    // With a sharpness above 0 the texture's alpha is a distance d that rises inwards. `color` then covers
    // clamp((d - faceEdge) * sharpness + 0.5), over `outlineColor`, which does the same from `outlineEdge`.
    Color32 outlineColor = CLEAR;
    float sharpness = 0;  // screen pixels per unit of d for a crisp edge; less for a soft one
    float faceEdge = 0.5f;
    float outlineEdge = 0.5f;
};

/// How triangles are drawn. What it points to must last until the frame ends.
struct BatchStyle {
    const Texture* texture = nullptr;    // null: white
    const Material* material = nullptr;  // null: the shader of sprites and glyphs
    BlendMode blend = BlendMode::Alpha;
    std::optional<Rect> clip{};  // pixels; overlay only
    bool testsDepth = true;      // world only: hidden behind solid things; without, drawn over all the world

    bool operator==(const BatchStyle&) const = default;
};

/// One frame's coloured, textured, two-sided triangles, drawn in the order in which they were added. Neighbours of the
/// same style are one draw call. The storage is kept between frames.
class TriangleBatches {
public:
    struct Batch {
        BatchStyle style;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// `indices` count from the first of `vertices`.
    void Add(const BatchStyle& style, std::span<const BatchVertex> vertices, std::span<const std::uint32_t> indices);
    /// Four vertices for each, in order around it.
    void AddQuads(const BatchStyle& style, std::span<const BatchVertex> corners);
    /// A ribbon: left, right, left, right ...
    void AddStrip(const BatchStyle& style, std::span<const BatchVertex> vertices);
    /// A picture in a rectangle of the overlay; the style's texture is the region's.
    void AddRect(BatchStyle style, Rect rect, const TextureRegion& region, Color color = WHITE);

    void Clear();
    std::span<const BatchVertex> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    /// Returns the index of the first vertex.
    std::uint32_t Append(const BatchStyle& style, std::span<const BatchVertex> vertices, std::size_t indexCount);

    std::vector<BatchVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

}
