/*
 * Stacks eight quads whose corner alphas follow smoothstep, so that linear blending inside each
 * band approximates the curve: a quarter of the way up the factor is about 0.16, halfway 0.5.
 */
#include "Engine/UI/FadingFill.h"

#include "Engine/UI/Painter.h"

namespace Engine {

void FadingFill::Paint(Painter& painter) {
    constexpr int BANDS = 8;
    const Rect rect = GetRectTransform().GetRect();
    const auto corner = [&](float across, int edge) -> BatchVertex {
        const float height = static_cast<float>(edge) / BANDS;
        return {.position = {rect.min + rect.size * Vector2(across, height), 0},
                .color = GetColor() * Color{1, 1, 1, glm::smoothstep(0.0f, 1.0f, height)}};
    };
    for (int band = 0; band < BANDS; ++band)
        painter.DrawQuad(nullptr, {corner(0, band), corner(1, band), corner(1, band + 1), corner(0, band + 1)});
}

}
