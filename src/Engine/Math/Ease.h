#pragma once

namespace Engine {

/// The usual easing shapes. After `Linear` they come in threes: slow start, slow end, both.
enum class Ease {
    Linear,
    // clang-format off
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// Exactly 0 up to t = 0 and exactly 1 from t = 1; the elastic and back shapes leave that range in between.
float Evaluate(Ease ease, float t);

}
