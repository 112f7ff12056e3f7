#pragma once

#include <span>
#include <vector>

#include "Engine/Math/Ease.h"

namespace Engine {

/// A value over time: cubic Hermite pieces between keys, level before the first key and after the last.
///
/// In assets it is a list of keys, each `[time, value]` (flat) or `[time, value, inSlope, outSlope]`, or the name of an
/// `Ease`, such as "OutBack", which runs from (0, 0) to (1, 1).
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    /// Without keys: 0 everywhere.
    Curve() = default;
    explicit Curve(std::vector<Key> keys);
    explicit Curve(Ease ease) : _ease(ease), _isEase(true) {}

    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve Constant(float value) { return Curve({{0, value}}); }

    float Evaluate(float time) const;
    /// Empty for a named ease.
    std::span<const Key> Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty() && !_isEase; }

private:
    std::vector<Key> _keys;
    Ease _ease = Ease::Linear;
    bool _isEase = false;
};

}
