/*
 * Evaluates either a named ease or a sorted list of keys, where the two keys around a time and
 * their slopes shape the piece between them.
 */
#include "Engine/Math/Curve.h"

#include <algorithm>

namespace Engine {

// Sorting is stable, so two inner keys at one time make a step from the first value to the second.
Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) { std::ranges::stable_sort(_keys, {}, &Key::time); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return Curve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve({Key{startTime, startValue}, Key{endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (_isEase) return Engine::Evaluate(_ease, time);
    if (_keys.empty()) return 0;
    // Written as a negation so that NaN also gives the first value.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // `next` is strictly later than `time` and `from` is not, so `span` is above zero. With flat
    // keys (0, 0) and (1, 10), time 0.5 gives 10 * 0.25 * 2 = 5.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    const Key& from = *(next - 1);
    const Key& to = *next;
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - to.inSlope * t);
}

}
