/*
 * Holds two bounds and offers random draws, interpolation, clamping and range tests on them.
 */
#pragma once

#include "Engine/Math/Math.h"

namespace Engine {
class Fields;
}

namespace Tolvane2::Helpers {

/// An authored pair of bounds, `{"Min": 1, "Max": 2}`. Nothing keeps `Min` below `Max`.
struct RangeFloat {
    float Min = 0;
    float Max = 0;

    float RandomValue() const;
    // Draws each axis separately, so the components differ.
    Engine::Vector3 ToRandomVector() const { return {RandomValue(), RandomValue(), RandomValue()}; }
    float Lerp(float t) const { return Engine::Lerp(Min, Max, t); }
    float Clamp(float value) const { return Engine::Clamp(value, Min, Max); }
    bool IsValueIn(float value) const { return Min <= value && value <= Max; }
    // Takes the lower bound whatever the order. With Min 5 and Max 2, the value 3 is neither
    // before nor after the range, yet IsValueIn is false.
    bool IsValueBeforeRange(float value) const { return value < std::min(Min, Max); }
    bool IsValueAfterRange(float value) const { return value > std::max(Min, Max); }

    void Describe(Engine::Fields& field);
};

}
