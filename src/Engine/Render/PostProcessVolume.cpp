/*
 * Draws the volume's active effects into the overlay's triangle batches, in the order of the list.
 * `Graphics` knows the volume only while it is enabled. A vignette is a strip of coloured
 * triangles, and a blur is a rectangle over the whole screen with a material of the volume's own.
 */
#include "Engine/Render/PostProcessVolume.h"

#include "Engine/Core/Screen.h"
#include "Engine/Data/Fields.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Sprite.h"

namespace Engine {
namespace {

/// A ring that darkens outwards: the middle of the screen is not touched at all.
void DrawVignette(TriangleBatches& overlay, Vector2 screen, const PostEffect& effect) {
    constexpr int SEGMENTS = 24;
    constexpr float INNER_RADIUS = 0.85f;  // 1 reaches the edges of the screen
    // The corners of the screen are at 1.414. Midway between two points the ring's straight outer
    // edge comes in to 1.45 * cos(7.5°) = 1.438, so it still covers them.
    constexpr float OUTER_RADIUS = 1.45f;
    std::array<BatchVertex, 2 * (SEGMENTS + 1)> ring;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const bool isOuter = i % 2 == 1;
        // Even entries are inner points and odd ones outer, two for each angle. The remainder
        // brings the last pair, 48 / 2 = 24, back to angle 0, which closes the ring.
        const float angle = 2 * PI * static_cast<float>(i / 2 % SEGMENTS) / SEGMENTS;
        const Vector2 point = Vector2(std::cos(angle), std::sin(angle)) * (isOuter ? OUTER_RADIUS : INNER_RADIUS);
        const Color color = effect.color * Color{1, 1, 1, isOuter ? effect.intensity : 0};
        // Maps -1 to 1 onto the screen: at a width of 1000, the inner radius of 0.85 ends at 925.
        // Scaling each axis by itself makes the ring an ellipse on a screen that is not square.
        ring[i] = {.position = {(point + 1.0f) * screen / 2.0f, 0}, .color = color};
    }
    overlay.AddStrip({}, ring);
}

}

void PostEffect::Describe(Fields& field) {
    field("type", type);
    field("active", active);
    field("intensity", intensity);
    field("color", color);
}

void PostProcessVolume::Draw(TriangleBatches& overlay) {
    const Vector2 screen = World::Get<Screen>().Size();
    for (const PostEffect& effect : _effects) {
        if (!effect.active || effect.intensity <= 0) continue;
        if (effect.type == PostEffectType::Vignette) {
            DrawVignette(overlay, screen, effect);
        } else {
            // Copied, so that setting the strength does not change the loaded material for others
            // that use it.
            if (!_blur) _blur = LoadResource<Material>("Materials/SpeedBlur.json")->Copy();
            _blur->SetFloat("_Strength", effect.intensity);
            overlay.AddRect({.material = _blur.get()}, {{0, 0}, screen}, {});
        }
    }
}

void PostProcessVolume::Describe(Fields& field) { field("effects", _effects); }

void PostProcessVolume::OnEnable() { World::Get<Graphics>()._volumes.push_back(this); }

void PostProcessVolume::OnDisable() { std::erase(World::Get<Graphics>()._volumes, this); }

}
