/*
 * Computes the slow-start form of each family and derives the other two by mirroring it, which
 * relies on the order of the values in `Ease`.
 */
#include "Engine/Math/Ease.h"

#include "Engine/Math/Math.h"

namespace Engine {
namespace {

float BounceOut(float t) {
    // Since 7.5625 is 2.75 squared, neighbouring arcs meet at 1: at t = 1 / 2.75 the first gives 1
    // and the second 0.25 + 0.75.
    const auto arc = [t](float middle, float floor) { return 7.5625f * (t - middle) * (t - middle) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f / 2.75f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f / 2.75f, 0.9375f);
    return arc(2.625f / 2.75f, 0.984375f);
}

float EaseIn(Ease family, float t) {
    constexpr float OVERSHOOT = 1.70158f;  // ten percent
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * PI / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::InExpo: return std::exp2(10 * (t - 1));
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InElastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f);
        case Ease::InBack: return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        default: return t;
    }
}

}

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    // The ends are returned as they are because some shapes miss them: `InExpo` would start at
    // 2^-10.
    if (t == 0 || t == 1 || ease <= Ease::Linear) return t;
    // `OutQuad` is 5, so its form is (5 - 1) % 3 = 1 and its family 5 - 1 = 4, `InQuad`; at t =
    // 0.25 it gives 1 - 0.75 * 0.75 = 0.4375.
    const int form = (static_cast<int>(ease) - 1) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EaseIn(family, t);
    if (form == 1) return 1 - EaseIn(family, 1 - t);
    return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

}
